#include "platform/Button.h"

#include <QPainter>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/QtPaint.h"

namespace {

class TButtonWidget : public TControlWidget<QPushButton> {
 public:
  explicit TButtonWidget(TButton& button) : TControlWidget(button), button_(button) {
    setAutoDefault(true);  // Enter presses the focused button, as Space does
    connect(this, &QPushButton::clicked, this, [this] { button_.Click(); });
  }

  void Sync() override {
    const QString caption = QString::fromStdString(button_.Caption);
    if (text() != caption) setText(caption);
    TControlWidget::Sync();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TButton& button_;
};

void TButtonWidget::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  // The focus shows as a solid frame inside the button in the window's text colour, whatever the
  // style draws, as wide as the layout is scaled (2 pixels from 1.5 times up), so that a keyboard
  // player sees it on every button and on a projector.
  const int width = button_.FocusFrameWidth();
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

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TButton& button) {
  return std::make_unique<TButtonWidget>(button);
}
