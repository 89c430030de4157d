#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>

#include "Application.h"
#include "Button.h"
#include "Guard.h"
#include "ModalEnd.h"
#include "ScreenMath.h"

TForm::TForm() : QWidget(nullptr) {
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
  update();
}

void TForm::Place() {
  const QRect desktop = screen()->availableGeometry();
  if (WindowState == wsMaximized) {
    // Without a window manager nothing maximises a window, so it takes the desktop itself.
    setGeometry(desktop);
    setWindowState(Qt::WindowMaximized);
  } else if (Position == poScreenCenter) {
    move(desktop.center() - QPoint(ClientWidth / 2, ClientHeight / 2));
  }
}

void TForm::Show() {
  if (!isVisible()) Place();
  show();
  raise();
  activateWindow();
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
  setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  ReleaseInputAfterModalLoop();
  hide();
  setWindowModality(Qt::NonModal);
  if (ModalResult == mrNone) ModalResult = mrCancel;
  return ModalResult;
}

void TForm::Close() {
  close();
}

void TForm::ScaleBy(int m, int d) {
  const int ppi = Screen ? Screen->PixelsPerInch : DesignPPI;
  if (m != d) {
    for (TControl* control : Controls) {
      const TBounds b =
          ScaleBounds({control->Left, control->Top, control->Width, control->Height}, m, d);
      control->SetBounds(b.Left, b.Top, b.Width, b.Height);
      if (!control->ParentFont) {
        control->Font.Height = ScaleFontHeight(control->Font.Height, m, d, ppi);
      }
    }
  }
  const int height = ClientHeight;
  ClientHeight = MulDiv(height, m, d);
  ClientWidth = MulDiv(ClientWidth, m, d);
  Font.Height = ScaleFontHeight(Font.Height, m, d, ppi);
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
