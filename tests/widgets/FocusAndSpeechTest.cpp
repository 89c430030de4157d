// What a keyboard player and a screen-reader user meet: where the focus rests, which keys act,
// and what the question frame tells a screen reader at each step of a game.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "QtPlayer.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "core/Ladder.h"
#include "game/GameWindow.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Sound.h"
#include "platform/Timing.h"
#include "platform/qt/Widgets.h"

namespace {

// A key press as the keyboard sends it to the focused widget; a held key's repeats are marked.
void SendKey(int key, const char* text, bool repeat = false,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // With no focused widget in the application, the key goes to the main window itself.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : WidgetOf(Form1);
  QKeyEvent down(QEvent::KeyPress, key, modifiers, QString::fromUtf8(text), repeat);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString::fromUtf8(text), repeat);
  // sendEvent returns after the handlers have run, so a test can check the result on its next
  // line, and the events may live on the stack.
  QApplication::sendEvent(target, &down);
  QApplication::sendEvent(target, &up);
}

// The accessible name of the question frame, which is where the game puts the text a screen reader
// should say.
std::string Spoken() {
  return QAccessible::queryAccessibleInterface(WidgetOf(Form1->QuestionPanel))
      ->text(QAccessible::Name)
      .toStdString();
}

std::string NameOf(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

class FocusAndSpeech : public GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    QApplication::setActiveWindow(WidgetOf(Form1));
    // Pauses and sounds become no-ops, so revealing an answer costs the test no real time.
    SetSleepSeam([](int) {});
    SetSoundSeam([](const std::string&) {});
  }
  void TearDown() override {
    // The seams are global and would otherwise carry over into the next test.
    SetSleepSeam({});
    SetSoundSeam({});
    GameWindow::TearDown();
  }
  // Answers n (1..4) with a click and Yes.
  static void Answer(int n) {
    // The script's destructor fails the test if the confirmation never opened, so an answer that
    // was ignored does not pass unnoticed.
    TModalScript script;
    script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "&Yes"); });
    QTest::mouseClick(WidgetOf(Form1->AnswerLabel(n)), Qt::LeftButton);
  }
  static void FocusOn(QWidget* widget) {
    QApplication::setActiveWindow(WidgetOf(Form1));
    widget->setFocus();
    // Focus may arrive after setFocus returns, so this waits for it. A failed ASSERT leaves just
    // this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
  }
};

TEST_F(FocusAndSpeech, AHeldKeysRepeatsPressNothing) {
  WriteSet(1, SetRecord("Один", 1));
  StartGame(1);
  FocusOn(WidgetOf(Form1->Button1));
  for (int i = 0; i < 5; ++i) {
    // Both keys that can press a button are sent as auto-repeats, which is what a player holding
    // the key down produces.
    SendKey(Qt::Key_Return, "\r", true);
    SendKey(Qt::Key_Space, " ", true);
  }
  EXPECT_TRUE(Form1->Button1->Enabled.Get()) << "repeats never press";
  SendKey(Qt::Key_Return, "\r");
  EXPECT_FALSE(Form1->Button1->Enabled.Get()) << "the press itself does";
}

// A used lifeline is disabled and loses the focus. If Qt passed it to the next button, a second
// Enter would press that one, and Button4 would end the game. The focus is therefore expected on
// the question frame, where Enter and Space do nothing.
TEST_F(FocusAndSpeech, AUsedButtonHandsTheFocusToTheQuestionNotToTheNextButton) {
  WriteSet(1, SetRecord("Один", 1));
  StartGame(1);
  EXPECT_EQ(WidgetOf(Form1)->focusWidget(), WidgetOf(Form1->QuestionPanel))
      << "a game starts on its question";
  // Button2 is not in this loop: it opens the modal Form2, which would need a script to close it.
  for (TButton* lifeline : {Form1->Button1, Form1->Button3}) {
    FocusOn(WidgetOf(lifeline));
    SendKey(Qt::Key_Return, "\r");
    EXPECT_FALSE(lifeline->Enabled.Get());
    EXPECT_EQ(WidgetOf(Form1)->focusWidget(), WidgetOf(Form1->QuestionPanel));
    SendKey(Qt::Key_Return, "\r");  // a stray second Enter
    SendKey(Qt::Key_Space, " ");
    EXPECT_TRUE(Form1->Button2->Enabled.Get());
    EXPECT_TRUE(Form1->Button4->Enabled.Get()) << "the money is not taken";
  }
  // Button1 and Button3 are disabled by now, so Tab from the question skips them.
  SendKey(Qt::Key_Tab, "\t");
  EXPECT_EQ(WidgetOf(Form1)->focusWidget(), WidgetOf(Form1->Button2))
      << "Tab starts at the first button left";
}

TEST_F(FocusAndSpeech, WithoutAnySetReadClosingTheChooserStartsNoGame) {
  {
    // The inner block ends the script before the checks below, so a chooser that never opened is
    // reported first.
    TModalScript script;
    script.Then(IsForm(Form3), [](const TModal&) { Form3->Close(); });
    QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  }
  EXPECT_EQ(QuestionNo, 0);
  EXPECT_TRUE(Form1->ButtonStartGame->Enabled.Get());
  EXPECT_FALSE(Form1->Button4->Enabled.Get());
}

TEST_F(FocusAndSpeech, CtrlQAsksTheCloseQuestion) {
  // Set for this test alone and cleared before TearDown deletes Form1, so that the application
  // keeps no dangling pointer.
  Application->MainForm = Form1;
  TModalScript script;
  std::string asked;
  script.Then(IsMessageBox, [&](const TModal& box) {
    asked = box.Text;
    PressBoxButton(box, "&No");
  });
  // Ctrl with a letter types a control character: Q is the 17th letter, hence 0x11.
  SendKey(Qt::Key_Q, "\x11", false, Qt::ControlModifier);
  Application->MainForm = nullptr;
  EXPECT_EQ(asked, "Вы уверены, что хотите выйти из игры?");
  EXPECT_TRUE(WidgetOf(Form1)->isVisible());
}

TEST_F(FocusAndSpeech, TheQuestionFrameSpeaksEachStepOfAGame) {
  std::string set;
  // Answer 1 is right in all fifteen records, so Answer(1) climbs the whole ladder.
  for (int i = 1; i <= 15; ++i) set += SetRecord("В" + std::to_string(i) + "?", 1);
  WriteSet(1, set);
  WriteSet(2, SetRecord("Один?", 2) + SetRecord("Два?", 1));
  StartGame(1);
  EXPECT_EQ(Spoken(), "Вопрос 1 на 100 рублей. В1? a: В1? a. b: В1? b. c: В1? c. d: В1? d.");
  EXPECT_EQ(NameOf(WidgetOf(Form1->Label25)), "100 — текущий вопрос");
  Answer(1);
  // rfind with position 0 finds the text only at the very start, so this is a "starts with" check;
  // the answers that follow are left open.
  EXPECT_EQ(Spoken().rfind("Верно! Вы заработали 100 рублей. Вопрос 2 на 200 рублей. В2?", 0), 0u)
      << Spoken();
  EXPECT_EQ(NameOf(WidgetOf(Form1->Label3)), "Вы заработали: 100");
  // One right answer brings 100, but nothing is guaranteed yet, so a wrong answer would leave 0
  // and lose the full 100.
  EXPECT_EQ(NameOf(WidgetOf(Form1->Label6)), "При неверном ответе у вас останется: 0");
  EXPECT_EQ(NameOf(WidgetOf(Form1->Label8)), "При неверном ответе вы потеряете: 100");
  EXPECT_EQ(NameOf(WidgetOf(Form1->Label25)), "100") << "a rung left behind reads as shown";
  EXPECT_EQ(NameOf(WidgetOf(Form1->Label26)), "200 — текущий вопрос");

  Form1->Button1Click();
  // The right answer "a" always stays and is read first; the check stops there because the second
  // remaining answer is not fixed.
  EXPECT_EQ(Spoken().rfind("Остались ответы: a: В2? a; ", 0), 0u) << Spoken();
  {
    TModalScript script;
    // Form2 is modal, so Button2Click returns only after this step closes it.
    script.Then(IsForm(Form2), [](const TModal&) { Form2->Close(); });
    Form1->Button2Click();
  }
  EXPECT_EQ(Spoken().rfind("Помощь зала: a: ", 0), 0u) << Spoken();
  EXPECT_EQ(NameOf(WidgetOf(Form2->Label5)).rfind("a: ", 0), 0u);
  // The poll window describes itself with the same words as the question frame, so the result is
  // heard in either window.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form2))
                ->text(QAccessible::Description)
                .toStdString(),
            Spoken());
  Form1->Button3Click();
  EXPECT_EQ(Spoken(), TelephoneSpoken);

  // Question 1 was answered above; these fourteen answers finish the fifteen.
  for (int i = 2; i <= 15; ++i) Answer(1);
  EXPECT_EQ(Spoken(), "Верно! Поздравляем!!! Вы выиграли !!!");

  StartGame(2);
  // The right answer of this record is 2, so 1 loses on the first question with nothing
  // guaranteed.
  Answer(1);
  EXPECT_EQ(Spoken(), "Неверно. Правильный ответ b: Один? b. " + LostText(0));
}

TEST_F(FocusAndSpeech, TakingTheMoneyIsSpokenAndTheChooserSaysWhatItOffers) {
  WriteSet(3, SetRecord("Три?", 1));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form3))
                ->text(QAccessible::Description)
                .toStdString(),
            "Наборы вопросов 1, 2, 3, 4, 5, 6. Выберите набор клавишей с его номером.");
  // Playing set 3 takes it out of the chooser, and the description must drop its number too.
  StartGame(3);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form3))
                ->text(QAccessible::Description)
                .toStdString(),
            "Наборы вопросов 1, 2, 4, 5, 6. Выберите набор клавишей с его номером.");
  // No question has been answered yet, so the sum taken is 0.
  Form1->Button4Click();
  EXPECT_EQ(Spoken(), MoneyTakenText(0));
}

TEST_F(FocusAndSpeech, TheMainWindowIsAFrameAndTheOthersDialogs) {
  // The roles are read with Form1 as the application's main form; the other two windows must still
  // report themselves as dialogs.
  Application->MainForm = Form1;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form1))->role(), QAccessible::Window);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form2))->role(), QAccessible::Dialog);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form3))->role(), QAccessible::Dialog);
  Application->MainForm = nullptr;
}

}  // namespace
