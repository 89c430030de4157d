#include "platform/Form.h"

#include <algorithm>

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
  if (key.Tab) {
    TabTo(key.Shift);
    return true;
  }
  // A field keeps what is typed into it: a letter, a digit or Enter there is text, not a key
  // of the window's. Command keys (Ctrl+S) still reach the window.
  const TControl* focused = FocusedControl();
  if (focused && focused->TakesTyping() && !key.Quit && !key.Command && !key.CommandArrow &&
      !key.Escape) {
    return false;
  }
  // Enter and Space press the button that has the focus.
  if (auto* button = dynamic_cast<TButton*>(FocusedControl()); button && (key.Enter || key.Space)) {
    button->Click();
    return true;
  }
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

TControl* TForm::FocusedControl() const {
  for (TControl* control : Controls) {
    if (control->Focused()) return control;
  }
  return nullptr;
}

TControl* TForm::NextTabStop(bool backwards) const {
  std::vector<TControl*> stops;
  for (TControl* control : Controls) {
    if (control->TakesFocus()) stops.push_back(control);
  }
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), FocusedControl());
  const int count = static_cast<int>(stops.size());
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const int here = static_cast<int>(at - stops.begin());
  return stops[(here + (backwards ? count - 1 : 1)) % count];
}

void TForm::TabTo(bool backwards) {
  if (TControl* next = NextTabStop(backwards)) next->SetFocus();
}

void TForm::Dropped(const std::vector<std::string>& paths) {
  if (OnDropFiles && !paths.empty()) RunGuarded([&] { OnDropFiles(paths); });
}

void TForm::Resized() {
  RunGuarded([this] { FormResize(); });
}
