/*
 * Keeps a system child window in step with a wanted look by comparing it with the last one
 * applied. Create makes the window and records its look, Show applies the differences, and after
 * Destroy Show does nothing until the next Create.
 */
#include "platform/win32/ChildWindow.h"

void TChildWindow::Create(const wchar_t* type, DWORD style, HWND parent, const TChildLook& look,
                          DWORD extendedStyle) {
  // A repeated Create drops the former window first, so one object never owns two.
  Destroy();
  if (look.Visible) style |= WS_VISIBLE;
  if (!look.Enabled) style |= WS_DISABLED;
  const RECT& at = look.Place;
  handle_ = CreateWindowExW(extendedStyle, type, look.Text.c_str(), WS_CHILD | style, at.left,
                            at.top, at.right - at.left, at.bottom - at.top, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  shown_ = look;
}

void TChildWindow::Destroy() {
  if (handle_) DestroyWindow(handle_);
  handle_ = nullptr;
}

void TChildWindow::Show(const TChildLook& look) {
  if (!handle_) return;
  // Setting the text tells screen readers that the name changed.
  if (look.Text != shown_.Text) SetWindowTextW(handle_, look.Text.c_str());
  const RECT& at = look.Place;
  if (!EqualRect(&at, &shown_.Place)) {
    // Place holds edges, not a size: left 10 and right 110 give a width of 100.
    SetWindowPos(handle_, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (look.Enabled != shown_.Enabled) EnableWindow(handle_, look.Enabled);
  if (look.Visible != shown_.Visible) ShowWindow(handle_, look.Visible ? SW_SHOWNA : SW_HIDE);
  // Recorded last, as the comparisons above need the former look.
  shown_ = look;
}
