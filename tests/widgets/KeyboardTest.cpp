/*
 * Checks that keys and screen-reader presses do what a mouse click does, and that they do nothing
 * where a click would not count. Keys are sent as Qt events to the focused widget, and presses go
 * through the accessibility interface. TQuestionWatch answers whatever confirmations appear and
 * records their texts, which suits tests where perhaps none should open; TModalScript is used
 * where a window must open. The parameterised suites run one check over a table of keys.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "QtPlayer.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "game/GameWindow.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Sound.h"
#include "platform/Timing.h"
#include "platform/qt/Widgets.h"

namespace {

// A key as a keyboard sends it: Qt's key code and the text it types.
struct TKey {
  // For a Cyrillic letter this is the Unicode value of its capital, such as 0x424 for "ф", whether
  // or not Shift is held.
  int Code;
  // What the key types, in UTF-8; unlike the code it does show the letter's case.
  const char* Text;
  Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// Sends the key where the keyboard would: to the widget with the focus in the window.
void Press(QWidget* window, const TKey& key) {
  // Asks the window for its own focus widget, which works even while another window is active.
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QKeyEvent down(QEvent::KeyPress, key.Code, key.Modifiers, QString::fromUtf8(key.Text));
  QKeyEvent up(QEvent::KeyRelease, key.Code, key.Modifiers, QString::fromUtf8(key.Text));
  QApplication::sendEvent(target, &down);
  QApplication::sendEvent(target, &up);
}

// Answers every question the program asks while it lives, the n-th (from 0) with reply(n), and
// keeps the texts asked in order.
class TQuestionWatch {
 public:
  // The reply gets the number of questions asked before this one, so a test can answer the first
  // differently from the rest.
  explicit TQuestionWatch(std::function<const char*(std::size_t)> reply) {
    QObject::connect(&timer_, &QTimer::timeout, [this, reply] {
      QWidget* box = QApplication::activeModalWidget();
      // The box stays open between the poll that sees it and the posted click, so it may be seen
      // again; answered_ keeps it from being counted and answered twice.
      if (!box || box == answered_ || !box->isVisible() || !IsMessageBox(ModalOf(box))) return;
      answered_ = box;
      // Taken before the text is stored, so the first question has index 0.
      const char* button = reply(Asked.size());
      Asked.push_back(ModalOf(box).Text);
      // The click runs from a call of its own, outside this timeout, so the timer can fire again
      // if the click leads to another question.
      QTimer::singleShot(0, box, [box, button] { PressBoxButton(ModalOf(box), button); });
    });
    timer_.start(5);
  }
  std::vector<std::string> Asked;

 private:
  QTimer timer_;
  QWidget* answered_ = nullptr;
};

// The text of the question the program asks while `act` runs, answered No; "" if none.
std::string AskedDuring(const std::function<void()>& act) {
  // The answer No leaves the game unchanged, so the helper can be called several times in one
  // test.
  TQuestionWatch watch([](std::size_t) { return "&No"; });
  act();
  QTest::qWait(20);  // a press from a screen reader arrives a moment later, as a click does
  // Returns the first text only; later questions during the same act are not reported.
  return watch.Asked.empty() ? "" : watch.Asked.front();
}

// A widget without an accessible interface, or without actions, gives an empty list, so callers
// can treat both as "takes no press".
QStringList ActionsOf(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
  return actions ? actions->actionNames() : QStringList{};
}

// The widget must have an action interface; check ActionsOf first where that is in doubt.
void DoPress(QWidget* widget) {
  QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
}

struct TMainKeyCase {
  const char* Name;
  TKey Key;
  const char* Asked;  // the confirmation asked, "" for none
};

// Makes a failing case print its name rather than the bytes of the struct.
void PrintTo(const TMainKeyCase& c, std::ostream* out) {
  *out << c.Name;
}

class MainWindowKeys : public GameWindow, public testing::WithParamInterface<TMainKeyCase> {};

// The expected text names the answer, so the test also proves that the key reached the right one.
// An empty text means that no box opened at all.
TEST_P(MainWindowKeys, AskAsAClickOnTheirAnswerDoes) {
  WriteSet(1, SetRecord("Один", 1));
  StartGame(1);
  EXPECT_EQ(AskedDuring([&] { Press(WidgetOf(Form1), GetParam().Key); }), GetParam().Asked);
  EXPECT_EQ(QuestionNo, 1) << "No keeps the game where it was";
}

const char* const kAskedA = "Вы выбрали вариант a. Вы уверены?";
const char* const kAskedB = "Вы выбрали вариант b. Вы уверены?";
const char* const kAskedC = "Вы выбрали вариант c. Вы уверены?";
const char* const kAskedD = "Вы выбрали вариант d. Вы уверены?";

// The Cyrillic cases go by key position: on a Russian layout "ф", "и", "с" and "в" lie on the keys
// A, B, C and D. So "а", which looks like a Latin a, lies on F and must do nothing. Ctrl and Alt
// turn an answer key off, while Shift and the keypad do not.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowKeys,
    testing::Values(TMainKeyCase{"Digit1", {Qt::Key_1, "1"}, kAskedA},
                    TMainKeyCase{"Digit2", {Qt::Key_2, "2"}, kAskedB},
                    TMainKeyCase{"Digit3", {Qt::Key_3, "3"}, kAskedC},
                    TMainKeyCase{"Digit4", {Qt::Key_4, "4"}, kAskedD},
                    TMainKeyCase{"Keypad4", {Qt::Key_4, "4", Qt::KeypadModifier}, kAskedD},
                    TMainKeyCase{"LatinA", {Qt::Key_A, "a"}, kAskedA},
                    TMainKeyCase{"LatinShiftB", {Qt::Key_B, "B", Qt::ShiftModifier}, kAskedB},
                    TMainKeyCase{"LatinC", {Qt::Key_C, "c"}, kAskedC},
                    TMainKeyCase{"LatinD", {Qt::Key_D, "d"}, kAskedD},
                    TMainKeyCase{"RussianEfIsA", {0x424, "ф"}, kAskedA},
                    TMainKeyCase{"RussianIIsB", {0x418, "и"}, kAskedB},
                    TMainKeyCase{"RussianEsIsC", {0x421, "с"}, kAskedC},
                    TMainKeyCase{"RussianVeIsD", {0x412, "в"}, kAskedD},
                    TMainKeyCase{"RussianAIsF", {0x410, "а"}, ""},
                    TMainKeyCase{"Digit5", {Qt::Key_5, "5"}, ""},
                    TMainKeyCase{"Digit0", {Qt::Key_0, "0"}, ""},
                    TMainKeyCase{"LatinE", {Qt::Key_E, "e"}, ""},
                    TMainKeyCase{"CtrlA", {Qt::Key_A, "\x01", Qt::ControlModifier}, ""},
                    TMainKeyCase{"Alt1", {Qt::Key_1, "1", Qt::AltModifier}, ""},
                    TMainKeyCase{"Escape", {Qt::Key_Escape, "\x1b"}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

using Keys = GameWindow;

// Covers one digit, one Latin and one Cyrillic key, since each kind could be let through
// separately.
TEST_F(Keys, WithoutAGameAnswerKeysAskNothing) {
  for (const TKey& key : {TKey{Qt::Key_1, "1"}, TKey{Qt::Key_A, "a"}, TKey{0x412, "в"}}) {
    EXPECT_EQ(AskedDuring([&] { Press(WidgetOf(Form1), key); }), "") << key.Text;
  }
  EXPECT_EQ(QuestionNo, 0);
}

TEST_F(Keys, YesByKeyAnswersAndAnAnswerRemovedByFiftyFiftyTakesNoKey) {
  WriteSet(1, SetRecord("Один", 2) + SetRecord("Два", 1));
  StartGame(1);
  SetSleepSeam([](int) {});
  SetSoundSeam([](const std::string&) {});
  TModalScript script;
  script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "&Yes"); });
  // Answer 2 is right in the first record, so Yes leads on to question 2.
  Press(WidgetOf(Form1), {Qt::Key_B, "b"});
  EXPECT_EQ(QuestionNo, 2);

  QTest::mouseClick(WidgetOf(Form1->Button1), Qt::LeftButton);  // 50 : 50 leaves "a" and one other
  for (int answer = 2; answer <= 4; ++answer) {
    // An empty caption marks a removed answer. Two of the answers 2 to 4 are empty here; the one
    // that stayed is skipped.
    if (!Form1->AnswerLabel(answer)->Caption.Get().empty()) continue;
    // Builds the typed text from the number: 3 gives the string "3", matching the key code
    // Qt::Key_0 + 3.
    const char digit[2] = {static_cast<char>('0' + answer), 0};
    EXPECT_EQ(AskedDuring([&] {
                Press(WidgetOf(Form1), {Qt::Key_0 + answer, digit});
              }),
              "")
        << answer;
    EXPECT_TRUE(ActionsOf(WidgetOf(Form1->AnswerLabel(answer))).isEmpty())
        << "no Press on a removed answer";
  }
  SetSleepSeam({});
  SetSoundSeam({});
}

// The reveal pauses between its steps, and input can arrive in such a pause. The sleep seam is
// used to send keys and a press at exactly that moment; if one got through, it would ask a
// question or answer the next one.
TEST_F(Keys, KeysAndScreenReaderPressesDuringTheRevealAreDropped) {
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  SetSoundSeam([](const std::string&) {});
  int presses = 0;
  SetSleepSeam([&](int) {
    // Input is sent in the first pause only. The counter goes up before anything is sent, so a
    // sleep reached from within these presses would not send them again.
    if (presses++ > 0) return;
    for (const TKey& key : {TKey{Qt::Key_2, "2"}, TKey{Qt::Key_C, "c"}, TKey{0x412, "в"}}) {
      Press(WidgetOf(Form1), key);
    }
    DoPress(WidgetOf(Form1->LabelAnswerB));
  });
  // The click's confirmation is answered Yes; any other question would be a press let through.
  TQuestionWatch watch([](std::size_t n) { return n == 0 ? "&Yes" : "&No"; });
  QTest::mouseClick(WidgetOf(Form1->LabelAnswerA), Qt::LeftButton);
  // Gives a screen-reader press, which arrives a little later, time to show up while the watch is
  // still there.
  QTest::qWait(20);
  SetSleepSeam({});
  SetSoundSeam({});
  EXPECT_EQ(watch.Asked, std::vector<std::string>{kAskedA}) << "only the click was asked about";
  // Exactly one step forward: the click's answer counted, and nothing after it did.
  EXPECT_EQ(QuestionNo, 2);
}

TEST_F(Keys, ScreenReaderPressAsksAsAClickDoes) {
  WriteSet(1, SetRecord("Один", 1));
  // No game has started, so the answer captions are still empty.
  EXPECT_TRUE(ActionsOf(WidgetOf(Form1->LabelAnswerA)).isEmpty())
      << "an empty answer offers nothing";
  EXPECT_TRUE(ActionsOf(WidgetOf(Form1->LabelQuestion)).isEmpty()) << "the question takes no press";
  StartGame(1);
  EXPECT_EQ(ActionsOf(WidgetOf(Form1->LabelAnswerC)),
            QStringList{QAccessibleActionInterface::pressAction()});
  // Label C must name answer c, so the press is tied to its own label and not to a default one.
  EXPECT_EQ(AskedDuring([] { DoPress(WidgetOf(Form1->LabelAnswerC)); }), kAskedC);
}

// The chooser takes 1..6 for its sets and Esc for its close box.
TEST_F(Keys, ChooserDigitPicksAShownSetAndEscClosesIt) {
  WriteSet(3, SetRecord("Три", 1));
  WriteSet(5, SetRecord("Пять", 1));
  {
    TModalScript script;
    script.Then(IsForm(Form3), [](const TModal&) {
      // These two presses must not close the chooser; if they did, the 3 below would find no open
      // window to act on.
      Press(WidgetOf(Form3), {Qt::Key_7, "7"});
      Press(WidgetOf(Form3), {Qt::Key_A, "a"});
      EXPECT_TRUE(WidgetOf(Form3)->isVisible()) << "keys of no set leave the chooser open";
      Press(WidgetOf(Form3), {Qt::Key_3, "3"});
    });
    QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  }
  // Label2 stands for set 3, now used and hidden.
  EXPECT_FALSE(Form3->Label2->Visible.Get());
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Три");
  // Ends the game, since the start button works only between games.
  Form1->Button4Click();

  // Set inside the script and checked after it, so that the check also fails if the step never
  // ran.
  bool stillOpenAfterUsedSet = false;
  {
    TModalScript script;
    script.Then(IsForm(Form3), [&](const TModal&) {
      EXPECT_TRUE(ActionsOf(WidgetOf(Form3->Label2)).isEmpty()) << "a played set offers nothing";
      EXPECT_FALSE(ActionsOf(WidgetOf(Form3->Label4)).isEmpty());
      Press(WidgetOf(Form3), {Qt::Key_3, "3"});
      // Read before Esc is sent; afterwards the chooser would be closed in either case.
      stillOpenAfterUsedSet = WidgetOf(Form3)->isVisible();
      Press(WidgetOf(Form3), {Qt::Key_Escape, "\x1b"});
    });
    QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  }
  EXPECT_TRUE(stillOpenAfterUsedSet) << "a set played before cannot be picked again";
  EXPECT_FALSE(WidgetOf(Form3)->isVisible());
  // Closing the chooser still starts a game, because a set has been read before; it runs on the
  // set already in memory.
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Три") << "as the close box, Esc loads nothing";
  Form1->Button4Click();

  {
    TModalScript script;
    // Label4 stands for set 5, the other set written above.
    script.Then(IsForm(Form3), [](const TModal&) { DoPress(WidgetOf(Form3->Label4)); });
    QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  }
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Пять") << "the screen reader's Press picks";
}

struct TPollKeyCase {
  const char* Name;
  TKey Key;
};

void PrintTo(const TPollKeyCase& c, std::ostream* out) {
  *out << c.Name;
}

class PollKeys : public GameWindow, public testing::WithParamInterface<TPollKeyCase> {};

// Opens the poll window with a click on Button2 and sends one key. The window has to close within
// the key event itself, as closed is read right after it.
TEST_P(PollKeys, PressOk) {
  WriteSet(1, SetRecord("Один", 1));
  StartGame(1);
  bool closed = false;
  TModalScript script;
  script.Then(IsForm(Form2), [&](const TModal&) {
    // Moves the focus to the window itself, so the key must be handled by the form and not just by
    // a focused button.
    WidgetOf(Form2)->setFocus();  // also with the focus away from "ОК"
    Press(WidgetOf(Form2), GetParam().Key);
    closed = !WidgetOf(Form2)->isVisible();
  });
  QTest::mouseClick(WidgetOf(Form1->Button2), Qt::LeftButton);
  EXPECT_TRUE(closed);
}

// The main and the keypad Enter have different key codes in Qt, so both are listed.
INSTANTIATE_TEST_SUITE_P(Keys, PollKeys,
                         testing::Values(TPollKeyCase{"Enter", {Qt::Key_Return, "\r"}},
                                         TPollKeyCase{"KeypadEnter", {Qt::Key_Enter, "\r"}},
                                         TPollKeyCase{"Escape", {Qt::Key_Escape, "\x1b"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// The focus frame in the window's text colour along the top of the inside of a button.
int FocusDots(TButton* button) {
  // Grabbing paints the button into an image, so the check sees what is drawn and not just the
  // focus state.
  const QImage image = WidgetOf(button)->grab().toImage();
  int dots = 0;
  // Counts black pixels in row 3 and leaves out three columns at either side, so the button's
  // border is not counted. A button 75 pixels wide is read from x = 3 to 71.
  for (int x = 3; x < image.width() - 3; ++x) dots += image.pixelColor(x, 3) == QColor(0, 0, 0);
  return dots;
}

TEST_F(Keys, TheFocusedButtonShowsAFrame) {
  QApplication::setActiveWindow(WidgetOf(Form1));
  WidgetOf(Form1->ButtonStartGame)->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([] { return WidgetOf(Form1->ButtonStartGame)->hasFocus(); }));
  // A threshold and not an exact count, because a dotted line and the button's width decide how
  // many pixels are black.
  EXPECT_GT(FocusDots(Form1->ButtonStartGame), 20);
  // Without a game Button4 is disabled, and a disabled widget cannot take the focus.
  Form1->Button4->Enabled = true;
  WidgetOf(Form1->Button4)->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([] { return WidgetOf(Form1->Button4)->hasFocus(); }));
  EXPECT_EQ(FocusDots(Form1->ButtonStartGame), 0) << "the frame goes with the focus";
  EXPECT_GT(FocusDots(Form1->Button4), 20);
}

}  // namespace
