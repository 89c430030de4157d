#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Driver.h"
#include "platform/Guard.h"
#include "platform/RepaintWatch.h"

TForm::TForm() : driver_(MakeDriver(*this)) {
  PropertyChanged();
}

TForm::~TForm() {
  // Last made, first gone; each control leaves the list as it goes.
  while (!Controls.empty()) delete Controls.back();
}

void TForm::PropertyChanged() {
  if (!driver_) return;
  for (TControl* control : Controls) {
    if (control->ParentFont) control->Font.Assign(Font);
  }
  driver_->Sync();
}

void TForm::Show() {
  driver_->Show();
}

void TForm::Hide() {
  driver_->Hide();
}

void TForm::Repaint() {
  NotifyRepaint(this);
  driver_->Repaint();
}

int TForm::ShowModal() {
  ModalResult = mrNone;
  driver_->RunModal();
  if (ModalResult == mrNone) ModalResult = mrCancel;
  return ModalResult;
}

void TForm::Close() {
  driver_->Close();
}

void TForm::UseProgramIcon() {
  driver_->UseProgramIcon();
}

bool TForm::Showing() const {
  return driver_->Showing();
}

int TForm::ShownClientWidth() const {
  return driver_->ShownClientWidth();
}

int TForm::ShownClientHeight() const {
  return driver_->ShownClientHeight();
}

bool TForm::CloseQuery() {
  return RunGuarded([this] { FormClose(); });
}

bool TForm::KeyPressed(const TKeyPress& key) {
  // The quit key asks what the main window's close box asks, also where no window manager gives
  // Alt+F4; on another window it means nothing.
  if (key.Quit) {
    if (!Application || Application->MainForm != this) return false;
    Close();
    return true;
  }
  bool used = false;
  if (!RunGuarded([&] { used = FormKeyDown(key); })) used = true;
  if (used || !(key.Enter || key.Escape)) return used;
  for (TControl* control : Controls) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && (key.Enter ? button->Default : button->Cancel) && button->Visible &&
        button->Enabled) {
      button->Click();
      return true;
    }
  }
  return false;
}

void TForm::Resized() {
  RunGuarded([this] { FormResize(); });
}
