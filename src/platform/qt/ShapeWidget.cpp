/*
 * Paints a shape as a pen-coloured outline around a brush-coloured inside, reading the shape's
 * properties afresh at each paint. Plain rectangles are filled pixel by pixel; every other kind is
 * drawn as a rounded rectangle.
 */
#include "platform/Shape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/qt/ControlWidget.h"
#include "platform/qt/QtPaint.h"

namespace {

class TShapeWidget : public TControlWidget<QWidget> {
 public:
  explicit TShapeWidget(TShape& shape) : TControlWidget(shape), shape_(shape) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const TShape& shape_;
};

void TShapeWidget::paintEvent(QPaintEvent*) {
  const int pen = std::max(1, shape_.Pen.Width.Get());
  const int inset = pen / 2;
  // Shrinks the path so that the pen stays within the control. With width 10 and pen 3, the path
  // runs from 1 to 8 and the pen covers 0 to 9.
  const int outlineWidth = shape_.Width - pen + 1;
  const int outlineHeight = shape_.Height - pen + 1;
  if (outlineWidth <= 0 || outlineHeight <= 0) return;
  // The outline's path runs through the centres of the pixels from (left, top) to
  // (right, bottom); a pen of width w covers (w - 1) / 2 pixels outside it and the rest inside.
  const int left = inset, top = inset;
  const int right = left + outlineWidth - 1, bottom = top + outlineHeight - 1;
  const int outside = (pen - 1) / 2, inside = pen - 1 - outside;
  QPainter painter(this);
  const QColor penColor = ToQColor(shape_.Pen.Color), brushColor = ToQColor(shape_.Brush.Color);
  if (shape_.Shape == stRectangle) {
    // The pen colour fills the whole box first; the brush then covers all but the border.
    painter.fillRect(
        QRect(QPoint(left - outside, top - outside), QPoint(right + outside, bottom + outside)),
        penColor);
    painter.fillRect(QRect(QPoint(left + inside + 1, top + inside + 1),
                           QPoint(right - inside - 1, bottom - inside - 1)),
                     brushColor);
    return;
  }
  // The first division is a whole-number one: a shorter side of 50 gives 12, then a radius of 6.0.
  const double corner = std::min(outlineWidth, outlineHeight) / 4 / 2.0;
  QPainterPath path;
  path.addRoundedRect(QRectF(left + 0.5, top + 0.5, right - left, bottom - top), corner, corner);
  painter.setPen(QPen(penColor, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(brushColor);
  painter.drawPath(path);
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TShape& shape) {
  return std::make_unique<TShapeWidget>(shape);
}
