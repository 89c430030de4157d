// The three lifelines as a player uses them.
#include "Unit2/Unit2.h"
#include "core/Lifelines.h"
#include "game/GameWindow.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Random.h"

namespace {

// Adds to the fixture a count of blanked answers and the release of a fixed random seed, which
// would otherwise carry over into later tests.
class Lifelines : public GameWindow {
 protected:
  void TearDown() override {
    FixRandomSeed(std::nullopt);
    GameWindow::TearDown();
  }
  // Counts blank captions among the four answer labels; each comparison adds 0 or 1.
  int EmptyAnswers() {
    int empty = 0;
    for (int answer = 1; answer <= 4; ++answer)
      empty += Form1->AnswerLabel(answer)->Caption.Get().empty();
    return empty;
  }
};

TEST_F(Lifelines, FiftyFiftyClearsTwoWrongAnswersOnce) {
  WriteSet(1, SetRecord("Один", 3) + SetRecord("Два", 1));
  StartGame(1);
  Click(Form1->Button1);
  EXPECT_EQ(EmptyAnswers(), 2);
  // The set names answer 3 as right, so c must survive whichever two of the others are cleared.
  EXPECT_EQ(Form1->LabelAnswerC->Caption.Get(), "c: Один c");
  EXPECT_FALSE(Form1->Button1->Enabled.Get());
  NextQuestion();
  EXPECT_EQ(EmptyAnswers(), 0) << "the next question shows all four again";
}

TEST_F(Lifelines, PollShowsBarsThatEndAtTheColumnBottom) {
  WriteSet(1, SetRecord("Один", 2));
  StartGame(1);
  // Fixed before the poll is asked for, so that its draw is the same on each run.
  FixRandomSeed(7);
  std::string shares[5];
  // Per answer, what the poll shows just under the top of its bar and just above it.
  std::string underTop[5], aboveTop[5];
  TModalScript script;
  // Captions and pixels are copied while the poll is open, since the step closes it and the checks
  // come after.
  script.Then(IsForm(Form2), [&](const TModal&) {
    for (int answer = 1; answer <= 4; ++answer) {
      shares[answer] = Form2->Share(answer)->Caption;
      const int x = Form2->Bar(answer)->Left + 16, top = Form2->Bar(answer)->Top;
      underTop[answer] = ColorText(PixelAt(Form2, x, top + 4));
      aboveTop[answer] = ColorText(PixelAt(Form2, x, top - 2));
    }
    Form2->Close();
  });
  Click(Form1->Button2);
  EXPECT_FALSE(Form1->Button2->Enabled.Get());
  int sum = 0;
  for (int answer = 1; answer <= 4; ++answer) {
    SCOPED_TRACE(answer);
    ASSERT_FALSE(shares[answer].empty());
    const int percent = std::stoi(shares[answer]);
    // stoi stops at the space, so rebuilding the caption proves that nothing but " %" follows the
    // number.
    EXPECT_EQ(shares[answer], std::to_string(percent) + " %");
    sum += percent;
    const int height = PollBarHeight(percent);
    // Top and height always add up to 282, and the cover takes the rest of 253: a height of 100
    // means a top of 182 and a cover of 153.
    EXPECT_EQ(Form2->Bar(answer)->Top.Get(), 282 - height);
    EXPECT_EQ(Form2->Cover(answer)->Height.Get(), 253 - height);
    // Very short bars are left out because the lower sample would miss them: at height 4 the top
    // is 278 and the sample row 282, already below the column.
    if (height > 8) {
      EXPECT_EQ(underTop[answer], ColorText(clLime)) << "lime under the cover's edge";
      EXPECT_EQ(aboveTop[answer], ColorText(clSilver)) << "silver above";
    }
  }
  EXPECT_EQ(sum, 100);
  // Answer 2 is the right one here and must get at least half of the votes.
  EXPECT_GE(std::stoi(shares[2]), 50);
}

TEST_F(Lifelines, PollWithoutRightAnswerIsEmpty) {
  // No answer has the number 9, so the poll has nobody to favour and must show zeros with full
  // covers.
  WriteSet(1, SetRecord("Один", 9));
  StartGame(1);
  TModalScript script;
  script.Then(IsForm(Form2), [](const TModal&) { Form2->Close(); });
  Click(Form1->Button2);
  for (int answer = 1; answer <= 4; ++answer) {
    EXPECT_EQ(Form2->Share(answer)->Caption.Get(), "0 %");
    EXPECT_EQ(Form2->Bar(answer)->Height.Get(), 0);
    EXPECT_EQ(Form2->Cover(answer)->Height.Get(), 253);
  }
}

TEST_F(Lifelines, EachOncePerGameAndAllBackAtTheNextStart) {
  WriteSet(1, SetRecord("Один", 1));
  WriteSet(2, SetRecord("Два", 1));
  StartGame(1);
  Click(Form1->Button3);
  EXPECT_FALSE(Form1->Button3->Enabled.Get());
  EXPECT_TRUE(Form1->Button1->Enabled.Get());
  EXPECT_EQ(EmptyAnswers(), 0) << "the telephone changes nothing else";
  // Button4 must also switch off the two lifelines not yet used; only the telephone was spent
  // before it.
  Click(Form1->Button4);
  for (TButton* b : {Form1->Button1, Form1->Button2, Form1->Button3})
    EXPECT_FALSE(b->Enabled.Get());
  // Starting again in the same window, with another set, must bring all three back.
  StartGame(2);
  for (TButton* b : {Form1->Button1, Form1->Button2, Form1->Button3}) EXPECT_TRUE(b->Enabled.Get());
}

// The player sees the poll's columns, letters and button where the layout puts them.
TEST_F(Lifelines, PollWindowShowsItsPartsWhereTheLayoutPutsThem) {
  EXPECT_EQ(Form2->Caption.Get(), "Помощь зала");
  const std::string blue = ColorText(clBlue);
  // Column d's frame, 33 x 250 at (128, 32), in a blue pen three pixels wide.
  for (auto [x, y] : {std::pair{128, 100}, {130, 100}, {160, 100}, {140, 32}, {140, 281}}) {
    EXPECT_EQ(ColorText(PixelAt(Form2, x, y)), blue) << x << "," << y;
  }
  // Pixels just off the line: 127 and 31 come before the frame, 161 (128 + 33) and 282 (32 + 250)
  // after it, and 131 is the first one inside the pen's columns 128 to 130.
  for (auto [x, y] : {std::pair{127, 100}, {161, 100}, {140, 31}, {140, 282}, {131, 100}}) {
    EXPECT_NE(ColorText(PixelAt(Form2, x, y)), blue) << x << "," << y;
  }
  EXPECT_EQ(Form2->Button1->Caption.Get(), "ОК");
  EXPECT_EQ(Form2->Label4->Caption.Get(), "d");
}

}  // namespace
