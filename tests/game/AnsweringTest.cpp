// Answering a question: the confirmation, the reveal's flashes and sounds, and the game's course
// from one answer to the next.
#include "Unit3/Unit3.h"
#include "game/Answering.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"

namespace {

// What a reveal does when the right answer is `right` (0: none) and `sound` plays.
std::vector<std::string> ExpectedReveal(int right, const std::string& sound) {
  const char* label[] = {"", "A", "B", "C", "D"};
  // The string holds two marks for each answer, label first and then frame, in the order a to d,
  // as the fixture records them at each sleep. Right answer 2 gives (2 - 1) * 2 = 2, so marks 2
  // and 3 turn green: "..GG....". The check on right keeps 0 from giving a negative offset.
  auto colours = [&](bool green) {
    std::string shown(8, '.');
    if (green && right) shown.replace((right - 1) * 2, 2, "GG");
    return shown;
  };
  std::vector<std::string> steps = {"repaint window", "sleep 500 " + colours(false),
                                    "sound " + sound};
  // Each flash is a black pause, a repaint of label and frame as they turn green, a green pause,
  // and a repaint as they turn black again. With a right answer that makes 3 + 3 * 6 = 21 entries
  // in all; without one only the pauses remain, 3 + 3 * 2 = 9.
  for (int flash = 0; flash < 3; ++flash) {
    steps.push_back("sleep 500 " + colours(false));
    if (right)
      steps.insert(steps.end(), {std::string("repaint ") + label[right],
                                 std::string("repaint frame") + label[right]});
    steps.push_back("sleep 500 " + colours(true));
    if (right)
      steps.insert(steps.end(), {std::string("repaint ") + label[right],
                                 std::string("repaint frame") + label[right]});
  }
  return steps;
}

TEST_F(Answering, RightAnswerFlashesAndMovesOn) {
  WriteSet(1, SetRecord("Один", 2) + SetRecord("Два", 4));
  StartGame(1);
  EXPECT_EQ(Answer(Form1->LabelAnswerB), "Вы выбрали вариант b. Вы уверены?");
  EXPECT_EQ(timeline_, ExpectedReveal(2, "wav\\ANGELS_F.WAV"));
  EXPECT_EQ(QuestionNo, 2);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Два");
  EXPECT_EQ(Form1->Label3->Caption.Get(), "100");
}

// The choice is made with the right mouse button, so this also holds that such a click counts as
// an answer. Answer a is chosen and c is right: the flashes must fall on c.
TEST_F(Answering, WrongAnswerFlashesTheRightOneAndLoses) {
  WriteSet(1, SetRecord("Один", 3));
  StartGame(1);
  EXPECT_EQ(Answer(Form1->LabelAnswerA, "&Yes", TMouseButton::Right),
            "Вы выбрали вариант a. Вы уверены?");
  EXPECT_EQ(timeline_, ExpectedReveal(3, "wav\\APPLAUDE.WAV"));
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!");
}

// 7 names none of the four answers, so no label may turn green and no choice can match. The pauses
// and the losing sound still run.
TEST_F(Answering, NoRightAnswerFlashesNothingAndEveryChoiceLoses) {
  WriteSet(1, SetRecord("Без ответа", 7));
  StartGame(1);
  Answer(Form1->LabelAnswerD);
  EXPECT_EQ(timeline_, ExpectedReveal(0, "wav\\APPLAUDE.WAV"));
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!");
}

TEST_F(Answering, NoInTheConfirmationChangesNothing) {
  WriteSet(1, SetRecord("Один", 2));
  StartGame(1);
  Answer(Form1->LabelAnswerC, "&No");
  // An empty timeline shows that the refusal came before the reveal painted, slept or played
  // anything.
  EXPECT_TRUE(timeline_.empty());
  EXPECT_EQ(QuestionNo, 1);
  EXPECT_EQ(Form1->LabelAnswerC->Caption.Get(), "c: Один c");
}

TEST_F(Answering, EmptyAnswerAsksNothing) {
  Form1->LabelAnswerA->Caption = "";
  bool asked = false;
  TModalScript watch;  // a question that came would be counted and answered No
  watch.Every(IsMessageBox, [&](const TModal& box) {
    asked = true;
    PressBoxButton(box, "&No");
  });
  Click(Form1->LabelAnswerA);
  // Lets anything the click left queued arrive before the flag is judged; otherwise a late box
  // would go unnoticed.
  Pump(50);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(timeline_.empty());
}

// One game played to its end. Won, Kept and Lost are the final captions of Label3, Label6 and
// Label8. In the losing courses Lost is Won less Kept, so a mistake on question 8 gives 4000 -
// 1000 = 3000; after a full win it is 0 instead.
struct TCourse {
  const char* Name;
  int WrongAt;  // 0: every answer right
  const char* Ending;
  const char* Won;
  const char* Kept;
  const char* Lost;
};

// GoogleTest finds this through the argument's type and prints the name for a course, where it
// would otherwise dump the bytes of the struct. It must stay in the namespace of TCourse to be
// found.
void PrintTo(const TCourse& c, std::ostream* out) {
  *out << c.Name;
}

class GameCourses : public Answering, public testing::WithParamInterface<TCourse> {};

TEST_P(GameCourses, EndAsTheLadderSays) {
  const TCourse& c = GetParam();
  CopyShippedSet(1);
  StartGame(1);
  for (int k = 1; k <= 15; ++k) {
    const int right = QuestionStore.RightAnswers[k];
    // Moves on to the next answer and wraps round, 1 to 2 and 4 to 1, so for a right answer from 1
    // to 4 the choice is sure to be wrong.
    const int chosen = k == c.WrongAt ? right % 4 + 1 : right;
    Answer(Form1->AnswerLabel(chosen));
    if (k == c.WrongAt) break;
  }
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), c.Ending);
  EXPECT_EQ(Form1->Label3->Caption.Get(), c.Won);
  EXPECT_EQ(Form1->Label6->Caption.Get(), c.Kept);
  EXPECT_EQ(Form1->Label8->Caption.Get(), c.Lost);
  EXPECT_TRUE(Form1->ButtonStartGame->Enabled.Get());
  EXPECT_FALSE(Form1->Button4->Enabled.Get());
}

// The last argument makes each Name a part of the test's name, so the names must differ and hold
// nothing a test name may not, such as spaces.
INSTANTIATE_TEST_SUITE_P(
    Answering, GameCourses,
    testing::Values(
        TCourse{"AllRight", 0, "Поздравляем!!! Вы выиграли !!!", "1000000", "32000", "0"},
        TCourse{"WrongOn1", 1, "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!",
                "0", "0", "0"},
        TCourse{"WrongOn6", 6, "Вы проиграли !!! У вас осталась несгораемая сумма 1000 рублей !!!",
                "1000", "1000", "0"},
        TCourse{"WrongOn8", 8, "Вы проиграли !!! У вас осталась несгораемая сумма 1000 рублей !!!",
                "4000", "1000", "3000"},
        TCourse{"WrongOn11", 11,
                "Вы проиграли !!! У вас осталась несгораемая сумма 32000 рублей !!!", "32000",
                "32000", "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Answering, PressesDuringTheRevealAreIgnored) {
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  // Every sleep of the reveal leaves a storm of presses waiting for the window.
  duringSleep_ = [] {
    for (TControl* control : std::initializer_list<TControl*>{
             Form1->LabelAnswerA, Form1->LabelAnswerB, Form1->LabelAnswerC, Form1->LabelAnswerD,
             Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
      QueuePresses(control);
    }
  };
  Answer(Form1->LabelAnswerA);
  duringSleep_ = nullptr;
  int boxes = 0;
  TModalScript dismiss;  // a press that got through would open a confirmation; count and refuse it
  dismiss.Every(IsMessageBox, [&](const TModal& box) {
    ++boxes;
    PressBoxButton(box, "&No");
  });
  // Delivers the presses still queued, if the reveal left any, while the script above is there to
  // count the boxes they open.
  Pump(50);
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(QuestionNo, 2);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Два");
  EXPECT_EQ(Form1->LabelAnswerC->Caption.Get(), "c: Два c") << "no 50 : 50 slipped through";
  // Taking the money disables all four buttons, so finding them enabled also shows that no queued
  // press of Button4 ended the game.
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    EXPECT_TRUE(button->Enabled.Get()) << button->Caption.Get();
  }
}

TEST_F(Answering, ClosingDuringTheRevealAsksAndYesEndsItAtOnce) {
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  duringSleep_ = [this] {
    duringSleep_ = nullptr;
    QueueCloseRequest(Form1);
  };
  std::string asked;
  TModalScript script;
  script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "&Yes"); })
      .Then(IsMessageBox, [&](const TModal& box) {
        asked = box.Text;
        PressBoxButton(box, "&Yes");
      });
  // Clicked directly, since the script inside Answer handles a single box. Here the confirmation
  // is followed by the question about closing, and each needs its own Yes in that order.
  Click(Form1->LabelAnswerA);
  EXPECT_EQ(asked, "Вы уверены, что хотите выйти из игры?");
  EXPECT_TRUE(Application->Terminated);
  // A reveal that ran to its end with right answer 1 would have left 21 entries.
  EXPECT_EQ(timeline_.size(), 3u) << "the reveal stopped at its first look at the messages";
  EXPECT_EQ(QuestionNo, 1) << "nothing was judged";
}

}  // namespace
