/*
 * Draws a shape control in GDI as a rectangle or rounded rectangle, filled in the brush's colour
 * and outlined by the pen. MakeDriver wraps the shape in a driver that holds a reference, so the
 * shape must outlive it; Paint reads the properties afresh at each call.
 */
#include "platform/Shape.h"

#include <algorithm>

#include "platform/win32/WinForm.h"

namespace {

class TWinShape : public TWinControl {
 public:
  explicit TWinShape(TShape& shape) : TWinControl(shape), shape_(shape) {}
  void Paint(HDC dc) override;

 private:
  const TShape& shape_;
};

void TWinShape::Paint(HDC dc) {
  const int pen = std::max(1, shape_.Pen.Width.Get());
  const int inset = pen / 2;
  const int width = shape_.Width - pen + 1;
  // Pen 4 on a size of 100 gives inset 2 and size 97: the far line runs at 98 and covers 96 to 99.
  const int height = shape_.Height - pen + 1;
  if (width <= 0 || height <= 0) return;
  // Square corners and ends, as the layout's frames were drawn; a plain wide pen is round.
  const LOGBRUSH ink{BS_SOLID, ToColorRef(shape_.Pen.Color), 0};
  HPEN outline = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, pen, &ink,
                              0, nullptr);
  HBRUSH fill = CreateSolidBrush(ToColorRef(shape_.Brush.Color));
  HGDIOBJ oldPen = SelectObject(dc, outline);
  HGDIOBJ oldBrush = SelectObject(dc, fill);
  if (shape_.Shape == stRectangle) {
    Rectangle(dc, inset, inset, inset + width, inset + height);
  } else {
    const int corner = std::min(width, height) / 4;
    RoundRect(dc, inset, inset, inset + width, inset + height, corner, corner);
  }
  // A GDI object must be out of the device context before it is deleted.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(outline);
  DeleteObject(fill);
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TShape& shape) {
  return std::make_unique<TWinShape>(shape);
}
