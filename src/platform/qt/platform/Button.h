#pragma once
#include <QPushButton>
#include <string>

#include "platform/Control.h"

// A push button; "&" in its caption marks the access key. Enter or Space press it when it has
// the focus.
class TButton : public QPushButton, public TControl {
 public:
  explicit TButton(TForm* form);

  TProperty<std::string> Caption{this};
  bool Default = false;  // Enter presses it wherever the focus is in its window
  bool Cancel = false;   // Esc presses it

  QWidget* Widget() override { return this; }

 protected:
  void Sync() override;
  void paintEvent(QPaintEvent*) override;
};
