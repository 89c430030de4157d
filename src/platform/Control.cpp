#include "platform/Control.h"

#include <algorithm>

#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/RepaintWatch.h"

TControl::TControl(TForm* form) : form_(form) {
  form->Controls.push_back(this);
}

TControl::~TControl() {
  auto& controls = form_->Controls;
  controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
}

void TControl::Attach(std::unique_ptr<TControlDriver> driver) {
  driver_ = std::move(driver);
  PropertyChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void TControl::Repaint() {
  NotifyRepaint(this);
  driver_->Repaint();
}

void TControl::SetFocus() {
  driver_->SetFocus();
}

bool TControl::Focused() const {
  return driver_ && driver_->Focused();
}

void TControl::MouseDown() {
  if (Visible && Enabled) RunGuarded(OnMouseDown);
}

int TControl::FocusFrameWidth() const {
  return std::max(1, static_cast<int>(form_->ScaleFactor() + 0.5));
}

void TControl::PropertyChanged() {
  if (syncing_ || !driver_) return;
  syncing_ = true;
  Sync();
  syncing_ = false;
}

void TControl::Sync() {
  // A control that can no longer be used hands the focus to its window, not to the next control:
  // a key meant for it must not press another one. The next Tab starts from the window.
  if ((!Visible || !Enabled) && Focused()) form_->Driver().FocusItself();
  driver_->Sync();
}
