/*
 * Shows a TButton as a system push button inside its form's window. Sync carries the button's
 * properties to that window; a click comes back to the form as WM_COMMAND, and the form calls
 * Click.
 */
#include "platform/Button.h"

#include "platform/Form.h"
#include "platform/win32/ChildWindow.h"
#include "platform/win32/WinForm.h"

namespace {

// A push button of the system's own, a child window of its form's.
class TWinButton : public TWinControl {
 public:
  explicit TWinButton(TButton& button);
  HWND Window() const override { return window_.Handle(); }
  bool ShowsItself() const override { return true; }
  void Sync() override;

 private:
  const TButton& button_;
  TChildWindow window_;
  HFONT font_ = nullptr;
};

TWinButton::TWinButton(TButton& button) : TWinControl(button), button_(button) {
  window_.Create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, WindowOf(button.Form()), TChildLook{});
}

void TWinButton::Sync() {
  // Changes made before the form is live are skipped here; GoLive calls PropertyChanged on each
  // control.
  if (!Form().Live()) return;
  HWND window = window_.Handle();
  // The font goes out only when its handle changes, without a redraw: the InvalidateRect below
  // covers that.
  if (HFONT font = FontHandle(button_.Font); font != font_) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    font_ = font;
  }
  TChildLook look;
  look.Text = Wide(button_.Caption);
  look.Place = {button_.Left, button_.Top, button_.Left + button_.Width,
                button_.Top + button_.Height};
  look.Enabled = button_.Enabled;
  look.Visible = button_.Visible;
  window_.Show(look);
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TButton& button) {
  return std::make_unique<TWinButton>(button);
}
