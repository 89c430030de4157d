/*
 * Backs a button control with a system BUTTON child window: the constructor creates it hidden and
 * without size, Sync copies the properties into it, and Click runs the handler.
 */
#include "platform/Button.h"

#include "platform/Form.h"
#include "platform/Guard.h"

#include "WinApi.h"

TButton::TButton(TForm* form) : TControl(form) {
  ParentFont = true;
  handle_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                            form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  Sync();
}

TButton::~TButton() {
  DestroyWindow(handle_);
}

void TButton::Click() {
  // A press that arrives once the button is hidden or disabled does nothing.
  if (Visible && Enabled) RunGuarded(OnClick);
}

void TButton::Sync() {
  if (!Visible || !Enabled) {
    // The focus goes to the window, not on to the next button (see TControl::Sync).
    if (Focused()) Form()->FocusControl(nullptr);
  }
  // The focus is given up even before the form is live; the window calls wait.
  if (!Form()->Live()) return;
  const std::wstring caption = Wide(Caption);
  wchar_t shown[256] = {};
  GetWindowTextW(handle_, shown, 256);
  if (caption != shown) SetWindowTextW(handle_, caption.c_str());
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font)), FALSE);
  SetWindowPos(handle_, nullptr, Left, Top, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
  EnableWindow(handle_, Enabled);
  // SW_SHOWNA shows the button without activating it.
  ShowWindow(handle_, Visible ? SW_SHOWNA : SW_HIDE);
  InvalidateRect(handle_, nullptr, TRUE);
}
