/*
 * Plays whole games through the real windows and checks what the player sees: captions, enabled
 * buttons and the colours of the money ladder. StartGame clicks through the chooser, then the
 * tests either click on or call NextQuestion and LoseGame directly to reach a later state quickly.
 * Faults in a set file and the close question run through a TModalScript, which has to be filled
 * before the click or close that opens the modal window.
 */
#include <QTest>

#include "GameWindow.h"
#include "Unit3/Unit3.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/qt/Widgets.h"

namespace {

using GameCourse = GameWindow;

// The colour of the ladder's current rung, compared exactly with a grabbed pixel.
const QColor kHighlight(255, 192, 128);

// The four answer captions in one string; "|||" therefore means that all four are empty.
std::string Answers() {
  return Form1->LabelAnswerA->Caption.Get() + "|" + Form1->LabelAnswerB->Caption.Get() + "|" +
         Form1->LabelAnswerC->Caption.Get() + "|" + Form1->LabelAnswerD->Caption.Get();
}

// The start button and the four game buttons are opposites: one side is enabled exactly when the
// other is not.
void ExpectButtons(bool playing) {
  EXPECT_EQ(WidgetOf(Form1->ButtonStartGame)->isEnabled(), !playing);
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    EXPECT_EQ(WidgetOf(button)->isEnabled(), playing) << button->Caption.Get();
  }
}

TEST_F(GameCourse, StartShowsQuestionOneAndTakingTheMoneyEndsIt) {
  WriteSet(1, SetRecord("Первый?", 2) + SetRecord("Второй?", 3));
  StartGame(1);
  EXPECT_FALSE(WidgetOf(Form3->Label42)->isVisible());
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Первый?");
  EXPECT_EQ(Answers(), "a: Первый? a|b: Первый? b|c: Первый? c|d: Первый? d");
  EXPECT_EQ(QuestionNo, 1);
  for (TLabel* sum : {Form1->Label3, Form1->Label6, Form1->Label8})
    EXPECT_EQ(sum->Caption.Get(), "0");
  // Rungs are 32 pixels apart, counted from the bottom, so rung n is sampled at y = 514 - 32n: 482
  // for rung 1, 450 for rung 2, 34 for rung 15.
  EXPECT_EQ(PixelAt(660, 482), kHighlight) << "rung 1 lights up";
  EXPECT_EQ(PixelAt(660, 450), QColor(0, 0, 0)) << "rung 2 stays black";
  ExpectButtons(true);
  EXPECT_NE(GameStart, 0);

  QTest::mouseClick(WidgetOf(Form1->Button4), Qt::LeftButton);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Поздравляем!!! Вы выиграли 0 рублей !!!");
  EXPECT_EQ(Answers(), "|||");
  ExpectButtons(false);
  // An ended game resets its start time to 0.
  EXPECT_EQ(GameStart, 0);
  EXPECT_EQ(PixelAt(660, 482), kHighlight) << "the ladder stays until the next start";
}

TEST_F(GameCourse, LadderClimbsAndEveryEndingResets) {
  CopyShippedSet(2);
  StartGame(2);
  // Question 1 is already showing, so these five calls lead to question 6.
  for (int k = 2; k <= 6; ++k) NextQuestion();
  EXPECT_EQ(Form1->Label3->Caption.Get(), "1000");
  // Five right answers reach the first guaranteed sum, so winnings and guarantee are both 1000 and
  // nothing is at risk.
  EXPECT_EQ(Form1->Label6->Caption.Get(), "1000");
  EXPECT_EQ(Form1->Label8->Caption.Get(), "0");
  EXPECT_EQ(PixelAt(660, 320 + 2), kHighlight) << "rung 6";
  // Moving up must also blacken the rung left behind, or several would be lit at once.
  EXPECT_EQ(PixelAt(660, 352 + 2), QColor(0, 0, 0)) << "rung 5 reset";
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), QuestionStore.Questions[6]);

  // Question 6 is lost with 1000 guaranteed, and that sum has to appear in the final text.
  LoseGame();
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 1000 рублей !!!");
  ExpectButtons(false);

  WriteSet(3, SetRecord("Снова?", 1));
  StartGame(3);
  // The ending leaves rung 6 lit; clearing it is the job of the next start.
  EXPECT_EQ(PixelAt(660, 320 + 2), QColor(0, 0, 0)) << "a new game starts on a black ladder";
  EXPECT_EQ(PixelAt(660, 482), kHighlight);
  EXPECT_EQ(Form1->Label3->Caption.Get(), "0");
}

TEST_F(GameCourse, FifteenthRightAnswerWinsTheTopPrize) {
  CopyShippedSet(4);
  StartGame(4);
  // Fifteen calls from question 1: fourteen show questions 2 to 15, and the last one has no
  // question left and ends the game as won.
  for (int k = 2; k <= 16; ++k) NextQuestion();
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Поздравляем!!! Вы выиграли !!!");
  EXPECT_EQ(Form1->Label3->Caption.Get(), "1000000");
  EXPECT_EQ(Form1->Label6->Caption.Get(), "32000");
  // The top prize itself cannot be lost, so the risk reads 0 although only 32000 was guaranteed on
  // the way.
  EXPECT_EQ(Form1->Label8->Caption.Get(), "0");
  EXPECT_EQ(PixelAt(660, 34), kHighlight) << "rung 15 stays lit";
  EXPECT_EQ(Answers(), "|||");
  ExpectButtons(false);
}

TEST_F(GameCourse, MissingSetShowsTheErrorBoxAndKeepsTheChooser) {
  std::string shown, caption;
  TModalScript script;
  script
      .Then([](QWidget* w) { return w == WidgetOf(Form3); },
            [](QWidget*) { QTest::mouseClick(WidgetOf(Form3->Label5), Qt::LeftButton); })
      .Then(IsMessageBox,
            [&](QWidget* box) {
              shown = BoxText(box);
              caption = box->windowTitle().toStdString();
              PressBoxButton(box, "OK");
            })
      .Then([](QWidget* w) { return w == WidgetOf(Form3); },
            [](QWidget*) {
              EXPECT_TRUE(WidgetOf(Form3)->isVisible()) << "the chooser stays open";
              // The number disappears although its set could not be read, so it cannot be picked a
              // second time.
              EXPECT_FALSE(WidgetOf(Form3->Label5)->isVisible());
              Form3->Close();
            });
  QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  EXPECT_EQ(shown, "File not found.");
  EXPECT_EQ(caption, Application->Title);
  // With no set ever read, closing the chooser starts no game of empty questions.
  EXPECT_EQ(QuestionNo, 0);
  EXPECT_TRUE(Form1->ButtonStartGame->Enabled.Get());
  EXPECT_EQ(Answers(), "|||");
}

TEST_F(GameCourse, BadNumberKeepsThePartOfTheSetThatWasRead) {
  // The second record breaks at its answer number: "2)" begins with a digit but is no valid
  // number. The first record is complete.
  WriteSet(6, SetRecord("Один", 1) + "Два\r\n2)\r\nx\r\n");
  TModalScript script;
  script
      .Then([](QWidget* w) { return w == WidgetOf(Form3); },
            [](QWidget*) { QTest::mouseClick(WidgetOf(Form3->Label5), Qt::LeftButton); })
      .Then(IsMessageBox,
            [](QWidget* box) {
              EXPECT_EQ(BoxText(box), "Invalid numeric input.");
              PressBoxButton(box, "OK");
            })
      .Then([](QWidget* w) { return w == WidgetOf(Form3); }, [](QWidget*) { Form3->Close(); });
  QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  // Unlike the missing file, a partly read set counts as loaded, so closing the chooser starts a
  // game with it.
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Один");
  EXPECT_EQ(QuestionStore.Questions[2], "Два");
  // The digit before the bad character is kept even though the read reports an error.
  EXPECT_EQ(QuestionStore.RightAnswers[2], 2);
}

TEST_F(GameCourse, ClosingAsksAndNoKeepsTheGame) {
  WriteSet(1, SetRecord("Вопрос", 2));
  StartGame(1);
  std::string question, title;
  TModalScript script;
  // The lambda fills question and title by reference; both outlive the close() call below, during
  // which the step runs.
  script.Then(IsMessageBox, [&](QWidget* box) {
    question = BoxText(box);
    title = box->windowTitle().toStdString();
    PressBoxButton(box, "&No");
  });
  // close() returns false when the window refuses, which is how a No reaches the caller.
  EXPECT_FALSE(WidgetOf(Form1)->close());
  EXPECT_EQ(question, "Вы уверены, что хотите выйти из игры?");
  EXPECT_EQ(title, "Confirm");
  EXPECT_TRUE(WidgetOf(Form1)->isVisible());
  EXPECT_FALSE(Application->Terminated);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Вопрос");
  ExpectButtons(true);

  // The first step was removed when it ran, so the same script can take another one for the second
  // box.
  script.Then(IsMessageBox, [](QWidget* box) { PressBoxButton(box, "&Yes"); });
  EXPECT_TRUE(WidgetOf(Form1)->close());
  // The flag is global; the fixture's TearDown sets it back to false for the next test.
  EXPECT_TRUE(Application->Terminated);
}

TEST_F(GameCourse, EscapeInTheCloseQuestionAnswersNo) {
  TModalScript script;
  // The key goes to the box itself, so this checks which button the box treats as its escape
  // button.
  script.Then(IsMessageBox, [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(WidgetOf(Form1)->close());
  EXPECT_FALSE(Application->Terminated);
}

TEST_F(GameCourse, AfterAllSixSetsTheChooserHasNoNumbersLeft) {
  for (int set = 1; set <= 6; ++set) {
    WriteSet(set, SetRecord("Q" + std::to_string(set), 1));
    StartGame(set);
    EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Q" + std::to_string(set));
    // Ends the game so that the start button is enabled again for the next set.
    Form1->Button4Click();
  }
  for (TLabel* label : {Form3->Label42, Form3->Label1, Form3->Label2, Form3->Label3, Form3->Label4,
                        Form3->Label5}) {
    EXPECT_FALSE(WidgetOf(label)->isVisible());
  }
}

}  // namespace
