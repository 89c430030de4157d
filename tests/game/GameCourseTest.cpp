// The course of a game through the windows, as a player plays it.
#include "Unit3/Unit3.h"
#include "game/GameWindow.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"

namespace {

using GameCourse = GameWindow;

const std::string kHighlight = ColorText(RGB(255, 192, 128));
const std::string kBlack = ColorText(clBlack);

// The four captions in one string, so a single comparison covers them all; "|||" means that every
// answer is blank.
std::string Answers() {
  return Form1->LabelAnswerA->Caption.Get() + "|" + Form1->LabelAnswerB->Caption.Get() + "|" +
         Form1->LabelAnswerC->Caption.Get() + "|" + Form1->LabelAnswerD->Caption.Get();
}

// What the prize label of the rung shows just inside its corner, away from its text: the
// highlight on the current rung, black on the others.
std::string RungColor(int rung) {
  // Left and Top serve as coordinates in the window, so the colour comes from what Form1 has
  // painted and not from the label's own property. A rung that was recoloured but not repainted
  // would fail here.
  const TLabel* prize = Form1->PrizeLabel(rung);
  return ColorText(PixelAt(Form1, prize->Left + 4, prize->Top + 2));
}

// The start button and the four game buttons exclude each other: during a game only the four are
// enabled, and outside one only the start button.
void ExpectButtons(bool playing) {
  EXPECT_EQ(Form1->ButtonStartGame->Enabled.Get(), !playing);
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    EXPECT_EQ(button->Enabled.Get(), playing) << button->Caption.Get();
  }
}

TEST_F(GameCourse, StartShowsQuestionOneAndTakingTheMoneyEndsIt) {
  WriteSet(1, SetRecord("Первый?", 2) + SetRecord("Второй?", 3));
  StartGame(1);
  // Label42 is the chooser's number for set 1, and a number disappears once its set has been
  // started.
  EXPECT_FALSE(Form3->Label42->Visible.Get());
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Первый?");
  EXPECT_EQ(Answers(), "a: Первый? a|b: Первый? b|c: Первый? c|d: Первый? d");
  EXPECT_EQ(QuestionNo, 1);
  for (TLabel* sum : {Form1->Label3, Form1->Label6, Form1->Label8})
    EXPECT_EQ(sum->Caption.Get(), "0");
  EXPECT_EQ(RungColor(1), kHighlight) << "rung 1 lights up";
  EXPECT_EQ(RungColor(2), kBlack) << "rung 2 stays black";
  ExpectButtons(true);
  // GameStart doubles as the sign of a running game: it is nonzero from the start and back to 0
  // once the game has ended.
  EXPECT_NE(GameStart, 0);

  Click(Form1->Button4);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Поздравляем!!! Вы выиграли 0 рублей !!!");
  EXPECT_EQ(Answers(), "|||");
  ExpectButtons(false);
  EXPECT_EQ(GameStart, 0);
  EXPECT_EQ(RungColor(1), kHighlight) << "the ladder stays until the next start";
}

TEST_F(GameCourse, LadderClimbsAndEveryEndingResets) {
  CopyShippedSet(2);
  StartGame(2);
  // Calls the step itself, without confirmation or reveal. k is the question being reached, so
  // five calls lead from question 1 to 6, and five right answers are worth 1000.
  for (int k = 2; k <= 6; ++k) NextQuestion();
  EXPECT_EQ(Form1->Label3->Caption.Get(), "1000");
  EXPECT_EQ(Form1->Label6->Caption.Get(), "1000");
  EXPECT_EQ(Form1->Label8->Caption.Get(), "0");
  EXPECT_EQ(RungColor(6), kHighlight) << "rung 6";
  EXPECT_EQ(RungColor(5), kBlack) << "rung 5 reset";
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), QuestionStore.Questions[6]);

  LoseGame();
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 1000 рублей !!!");
  ExpectButtons(false);

  // A different set is needed for the second game, because the number of set 2 has left the
  // chooser.
  WriteSet(3, SetRecord("Снова?", 1));
  StartGame(3);
  EXPECT_EQ(RungColor(6), kBlack) << "a new game starts on a black ladder";
  EXPECT_EQ(RungColor(1), kHighlight);
  EXPECT_EQ(Form1->Label3->Caption.Get(), "0");
}

TEST_F(GameCourse, FifteenthRightAnswerWinsTheTopPrize) {
  CopyShippedSet(4);
  StartGame(4);
  // Fifteen calls, one for each right answer. The last, with k at 16, has no further question to
  // show and must end the game with the win.
  for (int k = 2; k <= 16; ++k) NextQuestion();
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Поздравляем!!! Вы выиграли !!!");
  EXPECT_EQ(Form1->Label3->Caption.Get(), "1000000");
  EXPECT_EQ(Form1->Label6->Caption.Get(), "32000");
  EXPECT_EQ(Form1->Label8->Caption.Get(), "0");
  EXPECT_EQ(RungColor(15), kHighlight) << "rung 15 stays lit";
  EXPECT_EQ(Answers(), "|||");
  ExpectButtons(false);
}

TEST_F(GameCourse, MissingSetShowsTheErrorBoxAndKeepsTheChooser) {
  std::string shown, caption;
  TModalScript script;
  // No set file is written here, so picking set 6 through Label5 fails. The error does not close
  // the chooser, which therefore comes up a second time and has to be closed by the script before
  // the click on the start button can return.
  script.Then(IsForm(Form3), [](const TModal&) { Click(Form3->Label5); })
      .Then(IsMessageBox,
            [&](const TModal& box) {
              shown = box.Text;
              caption = box.Title;
              PressBoxButton(box, "OK");
            })
      .Then(IsForm(Form3), [](const TModal&) {
        EXPECT_TRUE(Form3->Showing()) << "the chooser stays open";
        EXPECT_FALSE(Form3->Label5->Visible.Get());
        Form3->Close();
      });
  Click(Form1->ButtonStartGame);
  EXPECT_EQ(shown, "File not found.");
  EXPECT_EQ(caption, Application->Title);
  // With no set ever read, closing the chooser starts no game of empty questions.
  EXPECT_EQ(QuestionNo, 0);
  EXPECT_TRUE(Form1->ButtonStartGame->Enabled.Get());
  EXPECT_EQ(Answers(), "|||");
}

TEST_F(GameCourse, BadNumberKeepsThePartOfTheSetThatWasRead) {
  // The second record breaks off at x, where a number is due. Its text and its right answer 2 are
  // stored by then, and both must outlive the error.
  WriteSet(6, SetRecord("Один", 1) + "Два\r\n2)\r\nx\r\n");
  TModalScript script;
  script.Then(IsForm(Form3), [](const TModal&) { Click(Form3->Label5); })
      .Then(IsMessageBox,
            [](const TModal& box) {
              EXPECT_EQ(box.Text, "Invalid numeric input.");
              PressBoxButton(box, "OK");
            })
      .Then(IsForm(Form3), [](const TModal&) { Form3->Close(); });
  // Unlike with a missing file, closing the chooser now does start a game, since at least one
  // question was read.
  Click(Form1->ButtonStartGame);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Один");
  EXPECT_EQ(QuestionStore.Questions[2], "Два");
  EXPECT_EQ(QuestionStore.RightAnswers[2], 2);
}

TEST_F(GameCourse, ClosingAsksAndNoKeepsTheGame) {
  WriteSet(1, SetRecord("Вопрос", 2));
  StartGame(1);
  std::string question, title;
  TModalScript script;
  script.Then(IsMessageBox, [&](const TModal& box) {
    question = box.Text;
    title = box.Title;
    PressBoxButton(box, "&No");
  });
  // The box is modal, so its reply has to be scripted before the window is asked to close. The
  // result tells whether it closed.
  EXPECT_FALSE(CloseByItsBox(Form1));
  EXPECT_EQ(question, "Вы уверены, что хотите выйти из игры?");
  EXPECT_EQ(title, "Confirm");
  EXPECT_TRUE(Form1->Showing());
  EXPECT_FALSE(Application->Terminated);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Вопрос");
  ExpectButtons(true);

  // The first step has been used up by now, so the same script takes the reply for the second
  // attempt.
  script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "&Yes"); });
  EXPECT_TRUE(CloseByItsBox(Form1));
  EXPECT_TRUE(Application->Terminated);
}

// No game is started here, so this also shows that the question comes up outside a game.
TEST_F(GameCourse, EscapeInTheCloseQuestionAnswersNo) {
  TModalScript script;
  script.Then(IsMessageBox, [](const TModal& box) { PressEscape(box); });
  EXPECT_FALSE(CloseByItsBox(Form1));
  EXPECT_FALSE(Application->Terminated);
}

TEST_F(GameCourse, AfterAllSixSetsTheChooserHasNoNumbersLeft) {
  for (int set = 1; set <= 6; ++set) {
    WriteSet(set, SetRecord("Q" + std::to_string(set), 1));
    StartGame(set);
    EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Q" + std::to_string(set));
    // Ends the game by calling the handler directly; the start button stays disabled during a
    // game, so the next set could not be started otherwise.
    Form1->Button4Click();
  }
  // The labels stand in the order of their sets: Label42 is set 1, and Label1 to Label5 are sets 2
  // to 6.
  for (TLabel* label : {Form3->Label42, Form3->Label1, Form3->Label2, Form3->Label3, Form3->Label4,
                        Form3->Label5}) {
    EXPECT_FALSE(label->Visible.Get());
  }
}

}  // namespace
