#pragma once
#include <string>

#include "platform/win32/ChildWindow.h"

class TControl;

// The system's child window of a control that shows no name of its own: a field, a list, a
// drop-down list. Their window text is their value or nothing, so MSAA, and UI Automation's
// proxies after it, name them by the static text just before them in z-order (GW_HWNDPREV),
// hidden or shown. A hidden static with the control's AccessibleName stands there.
class TNamedWindow {
 public:
  HWND Handle() const { return window_.Handle(); }
  // Makes the control's window in its form's, its name just before it. Where the control had
  // the focus (in a window of another driver), this one takes it once shown.
  void Create(const TControl& control, const wchar_t* type, DWORD style, DWORD extendedStyle);
  // Brings the window to the control's font, enabled state, visibility and name, at this place
  // of its form's client area. Returns whether the font changed.
  bool Show(const TControl& control, const RECT& place);

 private:
  TChildWindow name_;
  TChildWindow window_;
  HFONT font_ = nullptr;
  bool refocus_ = false;
};
