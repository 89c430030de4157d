// The game's tests' player on Qt: QTest's mouse and keys, Qt's own message boxes.
#include "QtPlayer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/qt/Widgets.h"

// Delivers the click at once, so it returns only after any modal loop the click opens has ended.
// Buttons other than Right are sent as left.
void Click(TControl* control, TMouseButton button) {
  QTest::mouseClick(WidgetOf(control),
                    button == TMouseButton::Right ? Qt::RightButton : Qt::LeftButton);
}

// Posts a mouse click and then a Space press without delivering them; they arrive when an event
// loop next runs. The events are heap-allocated because postEvent takes ownership.
void QueuePresses(TControl* control) {
  QWidget* target = WidgetOf(control);
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        target, new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier));
  }
  for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QCoreApplication::postEvent(target, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, " "));
  }
}

// Posts only the close event. Unlike QWidget::close(), Qt does not hide the window by itself
// afterwards.
void QueueCloseRequest(TForm* form) {
  QCoreApplication::postEvent(WidgetOf(form), new QCloseEvent);
}

// Events keep being served during the wait, so queued input and timers get their turn.
void Pump(int milliseconds) {
  QTest::qWait(milliseconds);
}

void PressKey(TForm* form, char key) {
  QWidget* window = WidgetOf(form);
  // Without a focused child the window itself takes the key.
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  if (key == '\r') {
    QTest::keyClick(target, Qt::Key_Return);
  } else if (key == '\x1b') {
    QTest::keyClick(target, Qt::Key_Escape);
  } else {
    QTest::keyClick(target, key);
  }
}

namespace {

// The widget that takes a field's keys: a list's or a text's viewport takes the mouse, the
// widget itself the keys.
QWidget* FocusedWidgetOf(TControl* control) {
  QWidget* widget = WidgetOf(control);
  // A widget gets keyboard focus only in the active window, so activation comes first.
  widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
  return widget;
}

// Sends the text as one input-method commit, so letters such as Cyrillic need no matching key.
// Delivery is immediate, which allows the event to live on the stack.
void CommitText(QWidget* widget, const std::string& utf8) {
  QInputMethodEvent event;
  event.setCommitString(QString::fromStdString(utf8));
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

void TypeText(TControl* field, const std::string& utf8) {
  CommitText(FocusedWidgetOf(field), utf8);
}

void ReplaceText(TControl* field, const std::string& utf8) {
  QWidget* widget = FocusedWidgetOf(field);
  // Selects the old text so that the commit replaces it.
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  CommitText(widget, utf8);
}

// Overwrites the clipboard and leaves the text there.
void PasteText(TControl* field, const std::string& utf8) {
  QApplication::clipboard()->setText(QString::fromStdString(utf8));
  QTest::keyClick(FocusedWidgetOf(field), Qt::Key_V, Qt::ControlModifier);
}

// Home gives a known start at item 0, then index 3 takes three Down presses.
void ChooseItem(TControl* list, int index) {
  QWidget* widget = FocusedWidgetOf(list);
  QTest::keyClick(widget, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(widget, Qt::Key_Down);
}

// Takes capital letters only: 'S' is 18 past 'A' and so gives Key_S, while a lowercase letter
// would land on another key.
void PressCommand(TForm* form, char letter) {
  QWidget* window = WidgetOf(form);
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
}

void PressTab(TForm* form, bool backwards) {
  QWidget* window = WidgetOf(form);
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  // Qt reports Shift+Tab as Key_Backtab with Shift held, so both are sent.
  QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

// Returns false when the form refuses to close.
bool CloseByItsBox(TForm* form) {
  return WidgetOf(form)->close();
}

// Renders the whole window for each call, so checking many pixels this way is slow.
TColor PixelAt(TForm* form, int x, int y) {
  const QColor color = WidgetOf(form)->grab().toImage().pixelColor(x, y);
  return RGB(color.red(), color.green(), color.blue());
}

bool WaitUntilShown(TForm* form) {
  return QTest::qWaitForWindowExposed(WidgetOf(form));
}

bool IsMessageBox(const TModal& modal) {
  return modal.Box;
}

// Looks up the form's widget at match time, so the form must outlive the matcher.
std::function<bool(const TModal&)> IsForm(TForm* form) {
  return [form](const TModal& modal) { return modal.Window == WidgetOf(form); };
}

void PressBoxButton(const TModal& box, const char* caption) {
  auto* messageBox = qobject_cast<QMessageBox*>(static_cast<QWidget*>(box.Window));
  if (messageBox) {
    for (QAbstractButton* button : messageBox->buttons()) {
      if (button->text() == QString::fromUtf8(caption)) {
        button->click();
        return;
      }
    }
  }
  // Also reached when the window is no message box. The failure is recorded but nothing closes the
  // window.
  ADD_FAILURE() << "no button " << caption;
}

void PressEscape(const TModal& modal) {
  QTest::keyClick(static_cast<QWidget*>(modal.Window), Qt::Key_Escape);
}

// Copies title and text now, as the window may be gone later. Text is filled in for message boxes
// only.
TModal ModalOf(QWidget* window) {
  TModal modal;
  modal.Window = window;
  modal.Title = window->windowTitle().toStdString();
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    modal.Box = true;
    modal.Text = box->text().toStdString();
  }
  return modal;
}

// The script's queue and the timer that drives it. Each tick looks at the active modal window,
// tries the standing rules first, then the front step only, so steps run strictly in order.
struct TModalScript::TState {
  struct TStep {
    TModalScript::Match Matches;
    TModalScript::Act Acts;
  };
  std::deque<TStep> Steps;
  std::vector<TStep> Always;
  QWidget* lastActedOn = nullptr;
  QTimer Timer;

  void Poll() {
    QWidget* window = QApplication::activeModalWidget();
    // A window acted on stays passed over while it is open.
    if (!window || !window->isVisible()) lastActedOn = nullptr;
    if (!window || !window->isVisible() || window == lastActedOn) return;
    const TModal modal = ModalOf(window);
    for (const TStep& each : Always) {
      if (!each.Matches(modal)) continue;
      lastActedOn = window;
      // With the window as context, Qt drops the call if the window is destroyed first.
      QTimer::singleShot(0, window, [act = each.Acts, modal] { act(modal); });
      return;
    }
    if (Steps.empty() || !Steps.front().Matches(modal)) return;
    // Acting from a call of its own lets this timer fire again while the act runs a nested
    // modal loop: Qt never fires a timer inside its own timeout.
    QTimer::singleShot(0, window, [act = Steps.front().Acts, modal] { act(modal); });
    // The lambda holds its own copy of the act, so the step can go before the act runs, and a
    // nested dialog meets the next step.
    Steps.pop_front();
  }
};

// The timer fires in any running event loop, including a modal window's own, which lets the script
// act while the test's click is still blocked. The raw pointer stays valid because the timer is
// part of the state it points to.
TModalScript::TModalScript() : state_(std::make_unique<TState>()) {
  state_->Timer.setInterval(5);
  QObject::connect(&state_->Timer, &QTimer::timeout, [state = state_.get()] { state->Poll(); });
  state_->Timer.start();
}

// Steps left over fail the test; standing rules that never matched do not.
TModalScript::~TModalScript() {
  EXPECT_TRUE(state_->Steps.empty()) << "a modal window never opened";
}

TModalScript& TModalScript::Then(Match match, Act act) {
  state_->Steps.push_back({std::move(match), std::move(act)});
  return *this;
}

// Adds a rule that is never used up and goes ahead of the queued steps. Among several matches the
// one added first wins.
TModalScript& TModalScript::Every(Match match, Act act) {
  state_->Always.push_back({std::move(match), std::move(act)});
  return *this;
}
