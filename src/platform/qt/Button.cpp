#include "platform/Button.h"

#include "platform/QtPaint.h"

#include "platform/Form.h"

#include <QPainter>

#include "platform/Colors.h"
#include "platform/Guard.h"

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
  // The focus shows as a solid frame inside the button in the window's text colour, whatever the
  // style draws, as wide as the layout is scaled (2 pixels from 1.5 times up), so that a keyboard
  // player sees it on every button and on a projector.
  const int width = FocusFrameWidth();
  const int inset = 2 + width;
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(clWindowText));
  const QRect outer = rect().adjusted(inset, inset, -inset, -inset);
  painter.drawRect(QRect(outer.left(), outer.top(), outer.width(), width));
  painter.drawRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width));
  painter.drawRect(QRect(outer.left(), outer.top(), width, outer.height()));
  painter.drawRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()));
}
