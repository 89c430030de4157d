#include "platform/Control.h"

#include <algorithm>

#include "platform/Form.h"

#include "WinApi.h"

TControl::TControl(TForm* form) : form_(form) {
  form->Controls.push_back(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void TControl::Repaint() {
  form_->RepaintArea(*this);
}

void TControl::SetFocus() {
  form_->FocusControl(this);
}

bool TControl::Focused() {
  return form_->ControlWithFocus() == this;
}

int TControl::FocusFrameWidth() const {
  return std::max(1, static_cast<int>(form_->ScaleFactor() + 0.5));
}

void TControl::PropertyChanged() {
  if (syncing_) return;
  syncing_ = true;
  Sync();
  syncing_ = false;
}

void TControl::Sync() {
  // A control that can no longer be used hands the focus to its window, not to the next control:
  // a key meant for it must not press another one.
  if ((!Visible || !Enabled) && Focused()) form_->FocusControl(nullptr);
  HWND window = form_->Handle();
  if (!window || !form_->Live()) return;
  const RECT before{paintedLeft_, paintedTop_, paintedLeft_ + paintedWidth_,
                    paintedTop_ + paintedHeight_};
  InvalidateRect(window, &before, FALSE);
  paintedLeft_ = Left;
  paintedTop_ = Top;
  paintedWidth_ = std::max(0, Width.Get());
  paintedHeight_ = std::max(0, Height.Get());
  const RECT after{paintedLeft_, paintedTop_, paintedLeft_ + paintedWidth_,
                   paintedTop_ + paintedHeight_};
  InvalidateRect(window, &after, FALSE);
}
