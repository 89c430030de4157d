#pragma once
#include <string>

#include "platform/Control.h"

// A push button of the window system's own; "&" in its caption marks the access key. Enter or
// Space press it when it has the focus.
class TButton : public TControl {
 public:
  explicit TButton(TForm* form);

  TProperty<std::string> Caption{this};
  bool Default = false;  // Enter presses it wherever the focus is in its window
  bool Cancel = false;   // Esc presses it

  // Presses it as a click does, where it is shown and enabled.
  void Click();
  bool TakesFocus() const override { return Visible && Enabled; }
};
