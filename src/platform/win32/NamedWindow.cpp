#include "platform/win32/NamedWindow.h"

#include "platform/Control.h"
#include "platform/win32/WinForm.h"

namespace {

// A static shows "&&" as "&", and readers drop a single "&" as the mark of a shortcut key.
std::wstring StaticText(const std::string& name) {
  std::wstring text;
  for (wchar_t c : Wide(name)) {
    if (c == L'&') text += L'&';
    text += c;
  }
  return text;
}

}  // namespace

void TNamedWindow::Create(const TControl& control, const wchar_t* type, DWORD style,
                          DWORD extendedStyle) {
  HWND parent = WindowOf(control.Form());
  refocus_ = control.Focused();
  name_.Create(L"STATIC", SS_LEFT, parent, TChildLook{});
  window_.Create(type, WS_TABSTOP | style, parent, TChildLook{}, extendedStyle);
  // Screen readers look for the name just before the window, whichever end of its siblings the
  // system put each new one.
  SetWindowPos(window_.Handle(), name_.Handle(), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool TNamedWindow::Show(const TControl& control, const RECT& place) {
  HWND window = window_.Handle();
  if (!window) return false;
  const HFONT font = SystemControlFontHandle(control.Font);
  const bool fontChanged = font != font_;
  if (fontChanged) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    font_ = font;
  }
  TChildLook name;
  name.Text = StaticText(control.AccessibleName);
  name.Place = place;
  name.Visible = false;
  name_.Show(name);
  TChildLook look;
  look.Place = place;
  look.Enabled = control.Enabled;
  look.Visible = control.Visible;
  window_.Show(look);
  if (refocus_ && control.Visible && control.Enabled) SetFocus(window);
  refocus_ = false;
  if (fontChanged) InvalidateRect(window, nullptr, TRUE);
  return fontChanged;
}
