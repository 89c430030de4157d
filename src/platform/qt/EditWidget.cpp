#include "platform/Edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qt/ControlWidget.h"

namespace {

// Enter in a field is the window's (it presses the default button), never a line break.
bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// One line, scrolled sideways where the text is longer than the field.
class TLineEditWidget : public TControlWidget<QLineEdit> {
 public:
  explicit TLineEditWidget(TEdit& edit) : TControlWidget(edit), edit_(edit) {
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { edit_.Typed(text.toStdString()); });
  }

  void Sync() override {
    const QString text = QString::fromStdString(edit_.Text);
    if (this->text() != text) setText(text);
    setReadOnly(edit_.ReadOnly);
    setAccessibleName(QString::fromStdString(edit_.AccessibleName));
    TControlWidget::Sync();
  }

 private:
  TEdit& edit_;
};

// A text that goes on in the next rows where it is longer than the field; it still holds one
// line, for a set file keeps one line per text.
class TWrappingEditWidget : public TControlWidget<QPlainTextEdit> {
 public:
  explicit TWrappingEditWidget(TEdit& edit) : TControlWidget(edit), edit_(edit) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
      if (syncing_) return;
      const std::string typed = toPlainText().toStdString();
      edit_.Typed(typed);
      // A pasted line break became a blank: show the field as it now holds.
      if (typed != edit_.Text.Get()) Sync();
    });
  }

  void Sync() override {
    // Placed first: a text laid out in a field of no height stays scrolled when it grows.
    TControlWidget::Sync();
    const QString text = QString::fromStdString(edit_.Text);
    if (toPlainText() != text) {
      syncing_ = true;
      const int caret = std::min(textCursor().position(), static_cast<int>(text.size()));
      setPlainText(text);
      QTextCursor cursor = textCursor();
      cursor.setPosition(caret);
      setTextCursor(cursor);
      syncing_ = false;
    }
    setReadOnly(edit_.ReadOnly);
    setAccessibleName(QString::fromStdString(edit_.AccessibleName));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsEnter(event)) {
      event->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

 private:
  TEdit& edit_;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TEdit& edit) {
  // A field is one kind or the other for its life: WordWrap is set as it is made.
  if (edit.WordWrap) return std::make_unique<TWrappingEditWidget>(edit);
  return std::make_unique<TLineEditWidget>(edit);
}
