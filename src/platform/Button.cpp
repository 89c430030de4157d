#include "Button.h"

#include "Form.h"

#include <QPainter>

#include "Colors.h"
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

void TButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  // The focus shows as a dotted frame inside the button in the window's text colour, whatever
  // the style draws, so that a keyboard player sees it on every button.
  QPainter painter(this);
  QPen pen(ToQColor(clWindowText), 1, Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(rect().adjusted(3, 3, -4, -4));
}
