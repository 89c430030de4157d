#pragma once
#include <string>

#include "platform/Control.h"

struct HWND__;

// A push button of the system's own; "&" in its caption marks the access key. Enter or Space
// press it when it has the focus.
class TButton : public TControl {
 public:
  explicit TButton(TForm* form);
  ~TButton() override;

  TProperty<std::string> Caption{this};
  bool Default = false;  // Enter presses it wherever the focus is in its window
  bool Cancel = false;   // Esc presses it

  // Presses it as a click does.
  void Click();
  HWND__* Handle() const { return handle_; }
  HWND__* Window() const override { return handle_; }
  bool TakesFocus() const override { return Visible && Enabled; }

 protected:
  void Sync() override;

 private:
  HWND__* handle_ = nullptr;
};
