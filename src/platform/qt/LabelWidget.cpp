#include "platform/Label.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "platform/qt/ControlWidget.h"
#include "platform/qt/QtPaint.h"

namespace {

class TLabelWidget : public TControlWidget<QWidget> {
 public:
  explicit TLabelWidget(TLabel& label);

  TLabel& Label() const { return label_; }

  void Sync() override;
  TExtent CaptionExtent() const override;
  TInkBox InkBounds(const std::string& caption) const override;
  bool CanShow(char32_t character) const override {
    return QFontMetrics(font()).inFontUcs4(static_cast<uint>(character));
  }
  std::string FontFamily() const override { return QFontInfo(font()).family().toStdString(); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override { label_.MouseDown(); }
  void focusInEvent(QFocusEvent*) override { update(); }
  void focusOutEvent(QFocusEvent*) override { update(); }

 private:
  int TextFlags() const;
  // How far below the label's top edge its text starts, so that the tallest letters are whole.
  static int TopRoom(const QFont& font);

  TLabel& label_;
};

// Screen readers meet a label as static text that reads as shown. A label that takes presses
// offers the action "Press" while a press would do something.
class TLabelAccessibility : public QAccessibleWidget {
 public:
  explicit TLabelAccessibility(TLabelWidget* widget)
      : QAccessibleWidget(widget, QAccessible::StaticText), widget_(widget) {}

  // A label that takes the focus speaks for its window, as a panel: screen readers read out a
  // panel's new name while it has the focus, but pass over name changes of labels.
  QAccessible::Role role() const override {
    return widget_->Label().TabStop ? QAccessible::Grouping : QAccessible::StaticText;
  }
  QStringList actionNames() const override {
    return widget_->Label().Pressable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    // Later, as a click arrives: the press may open a modal question, and the screen reader's
    // call must not wait for the player's answer.
    QPointer<TLabelWidget> widget = widget_;
    QTimer::singleShot(0, widget_, [widget] {
      if (widget) widget->Label().Press();
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TLabelWidget* widget_;
};

QAccessibleInterface* LabelAccessibility(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<TLabelWidget*>(object)) return new TLabelAccessibility(widget);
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

TLabelWidget::TLabelWidget(TLabel& label) : TControlWidget(label), label_(label) {
  static const bool accessibilityInstalled =
      (QAccessible::installFactory(LabelAccessibility), true);
  (void)accessibilityInstalled;
}

int TLabelWidget::TopRoom(const QFont& font) {
  // The font's ascent is rounded to whole pixels, and at some sizes (Liberation Sans at 16, 20,
  // 27 and 40 pixels) down past the tallest letters: the breve of «Й» or the dots of «Ё» would
  // lose their top row at the label's edge. The text then starts that much lower.
  static const QString tallest = QString::fromUtf8("ЙЁÁÉÖÅ");
  const QFontMetrics metrics(font);
  return std::max(0, -metrics.tightBoundingRect(tallest).top() - metrics.ascent());
}

int TLabelWidget::TextFlags() const {
  int flags = Qt::AlignTop | Qt::TextShowMnemonic;
  switch (label_.Alignment.Get()) {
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
  if (label_.WordWrap) flags |= Qt::TextWordWrap;
  return flags;
}

TControlDriver::TExtent TLabelWidget::CaptionExtent() const {
  const QSize fit = QFontMetrics(ToQFont(label_.Font))
                        .size(Qt::TextShowMnemonic, QString::fromStdString(label_.Caption));
  return {fit.width(), fit.height()};
}

void TLabelWidget::Sync() {
  setAttribute(Qt::WA_OpaquePaintEvent, !label_.Transparent);
  setFocusPolicy(label_.TabStop ? Qt::TabFocus : Qt::NoFocus);
  const QString name = QString::fromStdString(label_.SpokenName());
  if (accessibleName() != name) {
    setAccessibleName(name);
    if (label_.TabStop && hasFocus()) FocusAsNewObject(this);
  }
  TControlWidget::Sync();
}

void TLabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!label_.Transparent) painter.fillRect(rect(), ToQColor(label_.Color));
  painter.setPen(ToQColor(label_.Font.Color));
  // The label's own edges cut the text; the rectangle only places it.
  painter.drawText(rect().adjusted(0, TopRoom(font()), 0, 0), TextFlags() | Qt::TextDontClip,
                   QString::fromStdString(label_.Caption));
  if (hasFocus()) {
    // Yellow shows on the black frames and on the desktop's teal alike.
    const int width = label_.FocusFrameWidth();
    painter.setPen(QPen(QColor(255, 255, 0), width, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  }
}

TInkBox InkOf(const QRect& box) {
  if (box.isEmpty()) return {};
  return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

TInkBox TLabelWidget::InkBounds(const std::string& caption) const {
  const QString text = QString::fromStdString(caption);
  const QFont font = ToQFont(label_.Font);
  const int room = TopRoom(font);
  const int width = label_.Width, height = label_.Height;
  const QRect layout =
      QFontMetrics(font).boundingRect(QRect(0, room, width, height), TextFlags(), text);
  // A word wider than the label sticks out at its sides, whatever the letters look like.
  if (layout.left() < 0 || layout.right() >= width) return InkOf(layout);
  // Painted in a label of its width and any height, with room on every side.
  const QRect canvas =
      QRect(0, 0, width, std::max(height, layout.bottom() + 1)).adjusted(-8, -8, 8, 8);
  QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-canvas.topLeft());
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, room, width, canvas.bottom()), TextFlags() | Qt::TextDontClip, text);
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

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TLabel& label) {
  return std::make_unique<TLabelWidget>(label);
}
