#include "platform/Button.h"

#include "platform/Form.h"
#include "platform/win32/WinForm.h"

namespace {

// A push button of the system's own, a child window of its form's.
class TWinButton : public TWinControl {
 public:
  explicit TWinButton(TButton& button);
  ~TWinButton() override { DestroyWindow(handle_); }
  TWinButton(const TWinButton&) = delete;
  TWinButton& operator=(const TWinButton&) = delete;

  HWND Window() const override { return handle_; }
  void Sync() override;

 private:
  const TButton& button_;
  HWND handle_ = nullptr;
};

TWinButton::TWinButton(TButton& button) : TWinControl(button), button_(button) {
  handle_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                            WindowOf(button.Form()), nullptr, GetModuleHandleW(nullptr), nullptr);
}

void TWinButton::Sync() {
  if (!Form().Live()) return;
  const std::wstring caption = Wide(button_.Caption);
  wchar_t shown[256] = {};
  GetWindowTextW(handle_, shown, 256);
  if (caption != shown) SetWindowTextW(handle_, caption.c_str());
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(button_.Font)), FALSE);
  SetWindowPos(handle_, nullptr, button_.Left, button_.Top, button_.Width, button_.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  EnableWindow(handle_, button_.Enabled);
  ShowWindow(handle_, button_.Visible ? SW_SHOWNA : SW_HIDE);
  InvalidateRect(handle_, nullptr, TRUE);
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TButton& button) {
  return std::make_unique<TWinButton>(button);
}
