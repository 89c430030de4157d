#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include "platform/ItemList.h"
#include "platform/qt/ControlWidget.h"

namespace {

QStringList ItemTexts(const TItemList& list) {
  QStringList texts;
  for (const std::string& item : list.Items.Get()) texts << QString::fromStdString(item);
  return texts;
}

// Keys with Ctrl are the window's commands (Ctrl+S, Ctrl+Up), not the list's: Qt's lists
// would take Ctrl+N as a letter to search for and Ctrl+Up as a move of their own.
bool IsCommand(const QKeyEvent* event) {
  return event->modifiers() & Qt::ControlModifier;
}

QAccessibleInterface* ComboBoxAccessibility(const QString&, QObject* object);

// A list's widget that leaves the window's command keys to the window.
template <class Widget>
class TItemListWidget : public TControlWidget<Widget> {
 public:
  using TControlWidget<Widget>::TControlWidget;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsCommand(event)) {
      event->ignore();
      return;
    }
    Widget::keyPressEvent(event);
  }
};

class TListBoxWidget : public TItemListWidget<QListWidget> {
 public:
  explicit TListBoxWidget(TListBox& list) : TItemListWidget(list), list_(list) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A long item goes on in the next rows rather than off the side.
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
      if (!syncing_) list_.Chosen(row);
    });
  }

  void Sync() override {
    syncing_ = true;
    const QStringList texts = ItemTexts(list_);
    if (count() != texts.size()) {
      clear();
      addItems(texts);
    } else {
      for (int i = 0; i < texts.size(); ++i) {
        if (item(i)->text() != texts[i]) item(i)->setText(texts[i]);
      }
    }
    if (currentRow() != list_.ItemIndex) setCurrentRow(list_.ItemIndex);
    if (list_.ItemIndex >= 0) scrollToItem(item(list_.ItemIndex));
    setAccessibleName(QString::fromStdString(list_.AccessibleName));
    syncing_ = false;
    TControlWidget::Sync();
  }

 private:
  TListBox& list_;
  bool syncing_ = false;
};

class TComboBoxWidget : public TItemListWidget<QComboBox> {
 public:
  explicit TComboBoxWidget(TComboBox& combo) : TItemListWidget(combo), combo_(combo) {
    static const bool installed = (QAccessible::installFactory(ComboBoxAccessibility), true);
    (void)installed;
    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { combo_.Chosen(index); });
  }

  void Sync() override {
    const QStringList texts = ItemTexts(combo_);
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown << itemText(i);
    if (shown != texts) {
      clear();
      addItems(texts);
    }
    if (currentIndex() != combo_.ItemIndex) setCurrentIndex(combo_.ItemIndex);
    setAccessibleName(QString::fromStdString(combo_.AccessibleName));
    TControlWidget::Sync();
  }

 private:
  TComboBox& combo_;
};

// Qt names a drop-down list by the item it shows; a screen reader is to name it by its label
// («Верный ответ») and read the item shown as its value.
class TComboBoxAccessibility : public QAccessibleWidget {
 public:
  explicit TComboBoxAccessibility(QComboBox* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox), combo_(combo) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && !combo_->accessibleName().isEmpty()) {
      return combo_->accessibleName();
    }
    if (kind == QAccessible::Value || kind == QAccessible::Name) return combo_->currentText();
    return QAccessibleWidget::text(kind);
  }

 private:
  QComboBox* combo_;
};

QAccessibleInterface* ComboBoxAccessibility(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<TComboBoxWidget*>(object)) {
    return new TComboBoxAccessibility(widget);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TListBox& list) {
  return std::make_unique<TListBoxWidget>(list);
}

std::unique_ptr<TControlDriver> MakeDriver(TComboBox& combo) {
  return std::make_unique<TComboBoxWidget>(combo);
}
