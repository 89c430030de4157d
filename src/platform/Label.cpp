#include "Label.h"

#include "Form.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "AccessKey.h"
#include "Guard.h"

namespace {

// Screen readers meet a label as static text that reads as shown. A label that takes presses
// offers the action "Press" while a press would do something.
class TLabelAccessibility : public QAccessibleWidget {
 public:
  explicit TLabelAccessibility(TLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

  QStringList actionNames() const override {
    return label_->Pressable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    // Later, as a click arrives: the press may open a modal question, and the screen reader's
    // call must not wait for the player's answer.
    QPointer<TLabel> label = label_;
    QTimer::singleShot(0, label_, [label] {
      if (label) label->Press();
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TLabel* label_;
};

QAccessibleInterface* LabelAccessibility(const QString&, QObject* object) {
  if (auto* label = dynamic_cast<TLabel*>(object)) return new TLabelAccessibility(label);
  return nullptr;
}

}  // namespace

TLabel::TLabel(TForm* form) : QWidget(form), TControl(form) {
  static const bool accessibilityInstalled =
      (QAccessible::installFactory(LabelAccessibility), true);
  (void)accessibilityInstalled;
  Font.Color = clBlack;
}

int TLabel::TextFlags() const {
  int flags = Qt::AlignTop | Qt::TextShowMnemonic;
  switch (Alignment.Get()) {
    case taLeftJustify:
      flags |= Qt::AlignLeft;
      break;
    case taRightJustify:
      flags |= Qt::AlignRight;
      break;
    case taCenter:
      flags |= Qt::AlignHCenter;
      break;
  }
  if (WordWrap) flags |= Qt::TextWordWrap;
  return flags;
}

void TLabel::Sync() {
  if (AutoSize) {
    const QSize fit =
        QFontMetrics(ToQFont(Font)).size(Qt::TextShowMnemonic, QString::fromStdString(Caption));
    if (Alignment == taRightJustify) Left = Left + Width - fit.width();
    Width = fit.width();
    Height = fit.height();
  }
  setAttribute(Qt::WA_OpaquePaintEvent, !Transparent);
  const QString shown = QString::fromStdString(WithoutAccessKeys(Caption.Get()));
  if (accessibleName() != shown) setAccessibleName(shown);
  TControl::Sync();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!Transparent) painter.fillRect(rect(), ToQColor(Color));
  painter.setPen(ToQColor(Font.Color));
  painter.drawText(rect(), TextFlags(), QString::fromStdString(Caption));
}

void TLabel::mousePressEvent(QMouseEvent*) {
  RunGuarded(OnMouseDown);
}

bool TLabel::Pressable() const {
  return OnMouseDown && Visible && Enabled && !Caption.Get().empty();
}

void TLabel::Press() {
  if (Pressable()) RunGuarded(OnMouseDown);
}
