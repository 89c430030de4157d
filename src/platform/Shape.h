#pragma once
#include "platform/Control.h"

enum TShapeType { stRectangle, stRoundRect };

// A rectangle or a rounded rectangle: an outline drawn with the pen, filled with the brush.
// The outline starts half the pen width (rounded down) inside the top-left corner and measures
// (width - pen width + 1) x (height - pen width + 1); a rounded rectangle's corner ellipse is a
// quarter of the outline's shorter side.
class TShape : public TControl {
 public:
  explicit TShape(TForm* form);

  TProperty<TShapeType> Shape{this, stRectangle};
  struct {
    TProperty<TColor> Color;
  } Brush{{this, clWhite}};
  struct {
    TProperty<TColor> Color;
    TProperty<int> Width;
  } Pen{{this, clBlack}, {this, 1}};
};
