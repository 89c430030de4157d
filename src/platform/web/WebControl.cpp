/*
 * Ties each control to its element in the page. The constructor makes the element and records the
 * control under its id, by which the message loop finds the target of an event; Sync sends the
 * control's state to the element.
 */
#include "platform/web/WebControl.h"

#include <cstdio>
#include <unordered_map>

#include "platform/web/Page.h"
#include "platform/web/WebForm.h"

namespace {
std::unordered_map<int, TControl*> Controls;
}

TWebControl::TWebControl(TControl& control, int kind)
    : control_(control), id_(sotnelov_control_new(WebFormOf(*control.Form()).Id(), kind)) {
  Controls[id_] = &control;
}

TWebControl::~TWebControl() {
  // From here on, an event still queued for this id finds no control.
  Controls.erase(id_);
  sotnelov_control_destroy(id_);
}

void TWebControl::Sync() {
  // A hidden window's controls are brought up to date as it shows: the start-up then sets each
  // element once, not at every property the game's constructors set.
  if (!WebFormOf(*control_.Form()).Showing()) return;
  sotnelov_control_place(id_, control_.Left, control_.Top, control_.Width, control_.Height,
                         control_.Visible, control_.Enabled, control_.Cursor == crHandPoint);
  SyncLook();
}

void TWebControl::SetFocus() {
  WebFormOf(*control_.Form()).FocusControl(control_);
}

bool TWebControl::Focused() const {
  return sotnelov_focused() == id_;
}

TWebControl& WebControlOf(const TControl& control) {
  // The cast is unchecked: it relies on the control's driver being a TWebControl.
  return static_cast<TWebControl&>(control.Driver());
}

TControl* ControlWithId(int id) {
  const auto found = Controls.find(id);
  return found == Controls.end() ? nullptr : found->second;
}

std::string CssColor(TColor color) {
  // Red is in the lowest byte, so 0x0000FF becomes "#ff0000". The buffer holds "#", six digits and
  // the ending zero.
  const TColor fixed = FixedColor(color);
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", fixed & 0xFF, (fixed >> 8) & 0xFF,
                (fixed >> 16) & 0xFF);
  return css;
}
