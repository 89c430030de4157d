#include "platform/Form.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Driver.h"
#include "platform/ModalEnd.h"
#include "platform/qt/Keyboard.h"
#include "platform/qt/QtPaint.h"
#include "platform/qt/Widgets.h"

namespace {

// A form's top-level widget, which is its driver too.
class TFormWidget : public QWidget, public TFormDriver {
 public:
  explicit TFormWidget(TForm& form);

  TForm& Form() const { return form_; }

  void Sync() override;
  void Show() override;
  void Hide() override { hide(); }
  void Repaint() override { repaint(); }
  void RunModal() override;
  void Close() override { close(); }
  void UseProgramIcon() override { setWindowIcon(QIcon(QStringLiteral(":/sotnelov/icon.bmp"))); }
  bool Showing() const override { return isVisible(); }
  int ShownClientWidth() const override { return width(); }
  int ShownClientHeight() const override { return height(); }
  void FocusItself() override { setFocus(Qt::OtherFocusReason); }

 protected:
  void closeEvent(QCloseEvent*) override;
  void resizeEvent(QResizeEvent*) override { form_.Resized(); }
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (form_.OnDropFiles && event->mimeData()->hasUrls()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls()) {
      if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    }
    event->acceptProposedAction();
    form_.Dropped(paths);
  }
  void showEvent(QShowEvent*) override { form_.Resized(); }
  void keyPressEvent(QKeyEvent* event) override {
    event->setAccepted(form_.KeyPressed(ReadKey(*event)));
  }
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ToQColor(form_.Color)); }
  // Tab and Shift+Tab follow the form's own order, the same on every system.
  bool focusNextPrevChild(bool next) override {
    form_.TabTo(!next);
    return true;
  }

 private:
  void Place();
  // The frame around the client area: the window system's where it is known, else an allowance.
  QMargins FrameMargins() const;

  TForm& form_;
  QEventLoop* modalLoop_ = nullptr;
};

// What a screen reader is told a window is: the main window a frame, the others dialogs.
class TFormAccessibility : public QAccessibleWidget {
 public:
  explicit TFormAccessibility(TFormWidget* widget) : QAccessibleWidget(widget), widget_(widget) {}
  QAccessible::Role role() const override {
    return Application && Application->MainForm == &widget_->Form() ? QAccessible::Window
                                                                    : QAccessible::Dialog;
  }

 private:
  TFormWidget* widget_;
};

QAccessibleInterface* FormAccessibility(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<TFormWidget*>(object)) return new TFormAccessibility(widget);
  return nullptr;
}

// A frame's title bar and borders, where the window system has not told them yet: those of the
// system the windows were drawn for, around which the chooser's 792 x 566 fill an 800 x 600 screen.
constexpr QMargins kFrameAllowance(4, 30, 4, 4);

TFormWidget::TFormWidget(TForm& form) : QWidget(nullptr), form_(form) {
  static const bool accessibilityInstalled = (QAccessible::installFactory(FormAccessibility), true);
  (void)accessibilityInstalled;
}

void TFormWidget::Sync() {
  setWindowTitle(QString::fromStdString(form_.Caption));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form_.BorderIcons & biSystemMenu)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form_.BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (form_.BorderIcons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  if (windowFlags() != flags) setWindowFlags(flags);
  const QSize client(form_.ClientWidth, form_.ClientHeight);
  // A single border cannot be dragged to another size; a maximised window still fills the screen.
  if (form_.BorderStyle == bsSingle && form_.WindowState != wsMaximized) {
    setFixedSize(client);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (form_.WindowState != wsMaximized) resize(client);
  }
  const QFont font = ToQFont(form_.Font);
  if (this->font() != font) setFont(font);
  const QString description = QString::fromStdString(form_.AccessibleDescription);
  if (accessibleDescription() != description) setAccessibleDescription(description);
  setAcceptDrops(static_cast<bool>(form_.OnDropFiles));
  update();
}

QMargins TFormWidget::FrameMargins() const {
  const QRect frame = frameGeometry();
  if (frame.size() == size()) return kFrameAllowance;
  return QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                  frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
}

void TFormWidget::Place() {
  const QRect desktop = Screen ? QRect(Screen->WorkAreaLeft, Screen->WorkAreaTop,
                                       Screen->WorkAreaWidth, Screen->WorkAreaHeight)
                               : screen()->availableGeometry();
  if (form_.WindowState == wsMaximized) {
    // Without a window manager nothing maximises a window, so it takes the desktop itself.
    setGeometry(desktop);
    setWindowState(Qt::WindowMaximized);
    return;
  }
  // Small enough for the work area, frame included.
  const QRect room = desktop.marginsRemoved(FrameMargins());
  form_.FitWithin(room.width(), room.height());
  if (form_.Position == poScreenCenter) {
    // The frame's corner never above or left of the work area, so that its title bar shows.
    const QPoint corner = desktop.center() - QPoint(form_.ClientWidth / 2, form_.ClientHeight / 2);
    move(std::max(corner.x(), desktop.left()), std::max(corner.y(), desktop.top()));
  }
}

void TFormWidget::Show() {
  if (!isVisible()) Place();
  // Buttons lie on top of every other control, whenever they were made.
  for (TControl* control : form_.Controls) {
    if (dynamic_cast<TButton*>(control)) WidgetOf(control)->raise();
  }
  // A dialog stands over the main window, also where the window system places it (Wayland).
  TForm* main = Application ? Application->MainForm : nullptr;
  QWidget* mainWidget = main ? WidgetOf(main) : nullptr;
  if (mainWidget && mainWidget != this && mainWidget->windowHandle()) {
    create();
    windowHandle()->setTransientParent(mainWidget->windowHandle());
  }
  show();
  raise();
  activateWindow();
}

void TFormWidget::RunModal() {
  const QPointer<QWidget> previous = QApplication::activeWindow();
  setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  ReleaseInputAfterModalLoop();
  hide();
  // The window that was active before takes the keys again, also where no window manager
  // hands them back.
  if (previous && previous->isVisible()) previous->activateWindow();
  setWindowModality(Qt::NonModal);
}

void TFormWidget::closeEvent(QCloseEvent* event) {
  if (!form_.CloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  if (modalLoop_ && modalLoop_->isRunning()) {
    HoldInputUntilModalLoopEnds();
    modalLoop_->quit();
    modalLoop_ = nullptr;  // answered once; a second close before the loop returns does nothing
  }
}

}  // namespace

std::unique_ptr<TFormDriver> MakeDriver(TForm& form) {
  return std::make_unique<TFormWidget>(form);
}
