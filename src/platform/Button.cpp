#include "Button.h"

#include "Form.h"

#include "Guard.h"

TButton::TButton(TForm* form) : QPushButton(form), TControl(form) {
  ParentFont = true;
  setAutoDefault(true);  // Enter presses the focused button, as Space does
  connect(this, &QPushButton::clicked, this, [this] { RunGuarded(OnClick); });
}

void TButton::Sync() {
  const QString caption = QString::fromStdString(Caption);
  if (text() != caption) setText(caption);
  TControl::Sync();
}
