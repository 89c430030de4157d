#include "Control.h"

#include <algorithm>

#include "Form.h"

namespace {
std::function<void(QWidget*)> RepaintObserver;
}

void SetRepaintObserver(std::function<void(QWidget*)> observer) {
  RepaintObserver = std::move(observer);
}

void NotifyRepaint(QWidget* widget) {
  if (RepaintObserver) RepaintObserver(widget);
}

TControl::TControl(TForm* form) {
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

void TControl::PropertyChanged() {
  if (syncing_) return;
  syncing_ = true;
  Sync();
  syncing_ = false;
}

void TControl::Sync() {
  QWidget* w = Widget();
  w->setGeometry(Left, Top, std::max(0, Width.Get()), std::max(0, Height.Get()));
  w->setVisible(Visible);
  w->setEnabled(Enabled);
  const QFont font = ToQFont(Font);
  if (w->font() != font) w->setFont(font);
  w->update();
}
