/*
 * Ties a push button to its back-end driver, attached last because attaching syncs at once.
 */
#include "platform/Button.h"

#include "platform/Driver.h"
#include "platform/Guard.h"

TButton::TButton(TForm* form) : TControl(form) {
  ParentFont = true;
  Attach(MakeDriver(*this));
}

void TButton::Click() {
  if (Visible && Enabled) RunGuarded(OnClick);
}
