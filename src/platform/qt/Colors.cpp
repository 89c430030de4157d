/*
 * Turns a TColor into a QColor, taking red from the lowest byte.
 */
#include "platform/qt/QtPaint.h"

QColor ToQColor(TColor color) {
  const TColor fixed = FixedColor(color);
  return QColor(fixed & 0xFF, (fixed >> 8) & 0xFF, (fixed >> 16) & 0xFF);
}
