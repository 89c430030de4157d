#include "platform/Control.h"

#include "platform/QtPaint.h"

#include <algorithm>

#include "platform/Form.h"

namespace {
std::function<void(QWidget*)> RepaintObserver;
}

void SetRepaintObserver(std::function<void(QWidget*)> observer) {
  RepaintObserver = std::move(observer);
}

void NotifyRepaint(QWidget* widget) {
  if (RepaintObserver) RepaintObserver(widget);
}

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
  NotifyRepaint(Widget());
  Widget()->repaint();
}

void TControl::SetFocus() {
  Widget()->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() {
  return Widget()->window()->focusWidget() == Widget();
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
  QWidget* w = Widget();
  // A control that can no longer be used hands the focus to its window, not to the next control:
  // a key meant for it must not press another one. The next Tab starts from the window.
  if ((!Visible || !Enabled) && Focused()) form_->setFocus(Qt::OtherFocusReason);
  const QString description = QString::fromStdString(AccessibleDescription);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
  w->setGeometry(Left, Top, std::max(0, Width.Get()), std::max(0, Height.Get()));
  w->setVisible(Visible);
  w->setEnabled(Enabled);
  if (Cursor == crHandPoint) {
    w->setCursor(Qt::PointingHandCursor);
  } else {
    w->unsetCursor();
  }
  const QFont font = ToQFont(Font);
  if (w->font() != font) w->setFont(font);
  w->update();
}
