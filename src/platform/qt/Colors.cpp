#include "platform/qt/QtPaint.h"

QColor ToQColor(TColor color) {
  switch (color) {
    // Linux has no desktop colour to read. The classic teal sits midway in brightness, so the
    // white and pale captions and the black ones all stand out on it.
    case clBackground:
      return QColor(0, 128, 128);
    case clWindowText:
      return QColor(0, 0, 0);
    case clGradientActiveCaption:
      return QColor(166, 202, 240);
    default:
      return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  }
}
