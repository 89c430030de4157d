/*
 * Marks a control's area of the form for painting when the control changes, and hands repaint and
 * focus requests to the form.
 */
#include <algorithm>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/win32/WinForm.h"

TWinForm& TWinControl::Form() const {
  return WinFormOf(*control_.Form());
}

void TWinControl::Sync() {
  HWND window = Form().Handle();
  if (!window || !Form().Live()) return;
  const RECT before = painted_;
  // A negative size counts as zero: Left 10 and Width -5 give right 10.
  painted_ = {control_.Left, control_.Top, control_.Left + std::max(0, control_.Width.Get()),
              control_.Top + std::max(0, control_.Height.Get())};
  // GoLive invalidates the whole window afterwards; painted_ is already up to date.
  if (Form().PaintingWhole()) return;
  InvalidateRect(window, &before, FALSE);
  InvalidateRect(window, &painted_, FALSE);
}

void TWinControl::Repaint() {
  Form().RepaintArea(control_);
}

void TWinControl::SetFocus() {
  Form().FocusControl(&control_);
}

bool TWinControl::Focused() const {
  return Form().ControlWithFocus() == &control_;
}
