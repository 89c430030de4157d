/*
 * Builds a shape control and attaches the driver made for it.
 */
#include "platform/Shape.h"

#include "platform/Driver.h"

TShape::TShape(TForm* form) : TControl(form) {
  ParentFont = true;
  Attach(MakeDriver(*this));
}
