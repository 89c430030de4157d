#include "platform/Label.h"

#include "platform/QtPaint.h"

#include "platform/Form.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "core/AccessKey.h"
#include "platform/Guard.h"

namespace {

// Screen readers meet a label as static text that reads as shown. A label that takes presses
// offers the action "Press" while a press would do something.
class TLabelAccessibility : public QAccessibleWidget {
 public:
  explicit TLabelAccessibility(TLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

  // A label that takes the focus speaks for its window, as a panel: screen readers read out a
  // panel's new name while it has the focus, but pass over name changes of labels.
  QAccessible::Role role() const override {
    return label_->TabStop ? QAccessible::Grouping : QAccessible::StaticText;
  }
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

// A screen reader passes over a new name of the object that has the focus: Orca reads the name
// back when the event's turn comes, finds it equal to what it now holds, and says nothing. A new
// object that takes the focus it reads out whole, whether the press that renamed it came by keys,
// by mouse or through its own "Press".
void FocusAsNewObject(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
  QAccessibleEvent focus(widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace

TLabel::TLabel(TForm* form) : QWidget(form), TControl(form) {
  static const bool accessibilityInstalled =
      (QAccessible::installFactory(LabelAccessibility), true);
  (void)accessibilityInstalled;
  Font.Color = clBlack;
}

int TLabel::TopRoom(const QFont& font) {
  // The font's ascent is rounded to whole pixels, and at some sizes (Liberation Sans at 16, 20,
  // 27 and 40 pixels) down past the tallest letters: the breve of «Й» or the dots of «Ё» would
  // lose their top row at the label's edge. The text then starts that much lower.
  static const QString tallest = QString::fromUtf8("ЙЁÁÉÖÅ");
  const QFontMetrics metrics(font);
  return std::max(0, -metrics.tightBoundingRect(tallest).top() - metrics.ascent());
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
  setFocusPolicy(TabStop ? Qt::TabFocus : Qt::NoFocus);
  const QString name = QString::fromStdString(
      AccessibleName.Get().empty() ? WithoutAccessKeys(Caption.Get()) : AccessibleName.Get());
  if (accessibleName() != name) {
    setAccessibleName(name);
    if (TabStop && hasFocus()) FocusAsNewObject(this);
  }
  TControl::Sync();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!Transparent) painter.fillRect(rect(), ToQColor(Color));
  painter.setPen(ToQColor(Font.Color));
  // The label's own edges cut the text; the rectangle only places it.
  painter.drawText(rect().adjusted(0, TopRoom(font()), 0, 0), TextFlags() | Qt::TextDontClip,
                   QString::fromStdString(Caption));
  if (hasFocus()) {
    // Yellow shows on the black frames and on the desktop's teal alike.
    const int width = FocusFrameWidth();
    painter.setPen(QPen(QColor(255, 255, 0), width, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  }
}

void TLabel::focusInEvent(QFocusEvent*) {
  update();
}

void TLabel::focusOutEvent(QFocusEvent*) {
  update();
}

namespace {

TInkBox InkOf(const QRect& box) {
  if (box.isEmpty()) return {};
  return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

}  // namespace

TInkBox TLabel::InkBounds(const std::string& caption) const {
  const QString text = QString::fromStdString(caption);
  const QFont font = ToQFont(Font);
  const int room = TopRoom(font);
  const QRect layout =
      QFontMetrics(font).boundingRect(QRect(0, room, Width, Height), TextFlags(), text);
  // A word wider than the label sticks out at its sides, whatever the letters look like.
  if (layout.left() < 0 || layout.right() >= Width) return InkOf(layout);
  // Painted in a label of its width and any height, with room on every side.
  const QRect canvas =
      QRect(0, 0, Width, std::max(Height.Get(), layout.bottom() + 1)).adjusted(-8, -8, 8, 8);
  QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-canvas.topLeft());
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, room, Width, canvas.bottom()), TextFlags() | Qt::TextDontClip, text);
  painter.end();
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return InkOf(ink.translated(canvas.topLeft()));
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
