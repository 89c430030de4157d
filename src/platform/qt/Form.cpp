#include "platform/Form.h"

#include "platform/QtPaint.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Guard.h"
#include "platform/ModalEnd.h"

namespace {

// What a screen reader is told a window is: the main window a frame, the others dialogs.
class TFormAccessibility : public QAccessibleWidget {
 public:
  explicit TFormAccessibility(TForm* form) : QAccessibleWidget(form), form_(form) {}
  QAccessible::Role role() const override {
    return Application && Application->MainForm == form_ ? QAccessible::Window
                                                         : QAccessible::Dialog;
  }

 private:
  TForm* form_;
};

QAccessibleInterface* FormAccessibility(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<TForm*>(object)) return new TFormAccessibility(form);
  return nullptr;
}

// A frame's title bar and borders, where the window system has not told them yet: those of the
// system the windows were drawn for, around which the chooser's 792 x 566 fill an 800 x 600 screen.
constexpr QMargins kFrameAllowance(4, 30, 4, 4);

}  // namespace

TForm::TForm() : QWidget(nullptr) {
  static const bool accessibilityInstalled = (QAccessible::installFactory(FormAccessibility), true);
  (void)accessibilityInstalled;
  PropertyChanged();
}

TForm::~TForm() = default;

void TForm::PropertyChanged() {
  setWindowTitle(QString::fromStdString(Caption));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (BorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (BorderIcons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  if (windowFlags() != flags) setWindowFlags(flags);
  const QSize client(ClientWidth, ClientHeight);
  // A single border cannot be dragged to another size; a maximised window still fills the screen.
  if (BorderStyle == bsSingle && WindowState != wsMaximized) {
    setFixedSize(client);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (WindowState != wsMaximized) resize(client);
  }
  const QFont font = ToQFont(Font);
  for (TControl* control : Controls) {
    if (control->ParentFont) control->Font.Assign(Font);
  }
  if (this->font() != font) setFont(font);
  const QString description = QString::fromStdString(AccessibleDescription);
  if (accessibleDescription() != description) setAccessibleDescription(description);
  update();
}

QMargins TForm::FrameMargins() const {
  const QRect frame = frameGeometry();
  if (frame.size() == size()) return kFrameAllowance;
  return QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                  frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
}

void TForm::Place() {
  const QRect desktop = Screen ? QRect(Screen->WorkAreaLeft, Screen->WorkAreaTop,
                                       Screen->WorkAreaWidth, Screen->WorkAreaHeight)
                               : screen()->availableGeometry();
  if (WindowState != wsMaximized) {
    // Small enough for the work area, frame included.
    const QRect room = desktop.marginsRemoved(FrameMargins());
    FitWithin(room.width(), room.height());
  }
  if (WindowState == wsMaximized) {
    // Without a window manager nothing maximises a window, so it takes the desktop itself.
    setGeometry(desktop);
    setWindowState(Qt::WindowMaximized);
  } else if (Position == poScreenCenter) {
    // The frame's corner never above or left of the work area, so that its title bar shows.
    const QPoint corner = desktop.center() - QPoint(ClientWidth / 2, ClientHeight / 2);
    move(std::max(corner.x(), desktop.left()), std::max(corner.y(), desktop.top()));
  }
}

void TForm::Show() {
  if (!isVisible()) Place();
  // Buttons lie on top of every other control, whenever they were made.
  for (TControl* control : Controls) {
    if (auto* button = dynamic_cast<TButton*>(control)) button->raise();
  }
  // A dialog stands over the main window, also where the window system places it (Wayland).
  TForm* main = Application ? Application->MainForm : nullptr;
  if (main && main != this && main->windowHandle()) {
    create();
    windowHandle()->setTransientParent(main->windowHandle());
  }
  show();
  raise();
  activateWindow();
}

void TForm::UseProgramIcon() {
  setWindowIcon(QIcon(QStringLiteral(":/sotnelov/icon.bmp")));
}

void TForm::Hide() {
  hide();
}

void TForm::Repaint() {
  NotifyRepaint(this);
  repaint();
}

int TForm::ShowModal() {
  ModalResult = mrNone;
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
  if (ModalResult == mrNone) ModalResult = mrCancel;
  return ModalResult;
}

void TForm::Close() {
  close();
}

void TForm::resizeEvent(QResizeEvent*) {
  RunGuarded([this] { FormResize(); });
}

void TForm::showEvent(QShowEvent*) {
  RunGuarded([this] { FormResize(); });
}

void TForm::closeEvent(QCloseEvent* event) {
  if (!RunGuarded([this] { FormClose(); })) {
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

void TForm::keyPressEvent(QKeyEvent* event) {
  const TKeyPress key = ReadKey(*event);
  // The desktop's quit key asks what the close box asks, where no window manager gives Alt+F4.
  if (key.Quit && Application && Application->MainForm == this) {
    close();
    event->accept();
    return;
  }
  bool used = false;
  if (!RunGuarded([&] { used = FormKeyDown(key); })) used = true;
  if (!used && (key.Enter || key.Escape)) {
    for (TControl* control : Controls) {
      auto* button = dynamic_cast<TButton*>(control);
      if (button && (key.Enter ? button->Default : button->Cancel) && button->isVisible() &&
          button->isEnabled()) {
        button->click();
        used = true;
        break;
      }
    }
  }
  event->setAccepted(used);
}

void TForm::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), ToQColor(Color));
}
