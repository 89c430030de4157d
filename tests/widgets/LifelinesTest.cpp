/*
 * Plays three of the main window's lifelines with real mouse clicks and checks what the player
 * then sees. Tests that start a game first write a question set whose records fix the right
 * answers. The poll opens Form2 as a modal window, so its script must be in place before the
 * click: the click returns only once the script has closed the window. Results are read from
 * captions, geometry and grabbed pixels.
 */
#include <QTest>

#include "GameWindow.h"
#include "Unit2/Unit2.h"
#include "core/Lifelines.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Random.h"
#include "platform/qt/Widgets.h"

namespace {

class Lifelines : public GameWindow {
 protected:
  // Drops the fixed seed before the base cleanup, so the poll test's numbers don't carry over into
  // later tests.
  void TearDown() override {
    FixRandomSeed(std::nullopt);
    GameWindow::TearDown();
  }
  // Counts blank captions among answers 1 to 4; each comparison adds 0 or 1.
  int EmptyAnswers() {
    int empty = 0;
    for (int answer = 1; answer <= 4; ++answer)
      empty += Form1->AnswerLabel(answer)->Caption.Get().empty();
    return empty;
  }
};

TEST_F(Lifelines, FiftyFiftyClearsTwoWrongAnswersOnce) {
  // Two records are needed because NextQuestion() moves on to the second. The first one's right
  // answer is 3, so label C must survive the click.
  WriteSet(1, SetRecord("Один", 3) + SetRecord("Два", 1));
  StartGame(1);
  QTest::mouseClick(WidgetOf(Form1->Button1), Qt::LeftButton);
  EXPECT_EQ(EmptyAnswers(), 2);
  EXPECT_EQ(Form1->LabelAnswerC->Caption.Get(), "c: Один c");
  EXPECT_FALSE(WidgetOf(Form1->Button1)->isEnabled());
  NextQuestion();
  EXPECT_EQ(EmptyAnswers(), 0) << "the next question shows all four again";
}

TEST_F(Lifelines, PollShowsBarsThatEndAtTheColumnBottom) {
  WriteSet(1, SetRecord("Один", 2));
  StartGame(1);
  FixRandomSeed(7);
  QImage shot;
  // Answers count from 1, so element 0 stays unused.
  std::string shares[5];
  TModalScript script;
  script.Then([](QWidget* w) { return w == WidgetOf(Form2); },
              [&](QWidget*) {
                shot = WidgetOf(Form2)->grab().toImage();
                for (int answer = 1; answer <= 4; ++answer)
                  shares[answer] = Form2->Share(answer)->Caption;
                Form2->Close();
              });
  QTest::mouseClick(WidgetOf(Form1->Button2), Qt::LeftButton);
  EXPECT_FALSE(WidgetOf(Form1->Button2)->isEnabled());
  // Stops here if the script never ran; otherwise std::stoi would throw on the empty shares below.
  ASSERT_FALSE(shot.isNull());
  int sum = 0;
  for (int answer = 1; answer <= 4; ++answer) {
    SCOPED_TRACE(answer);
    // std::stoi stops at the space, so the next check rebuilds the caption to pin its exact form.
    const int percent = std::stoi(shares[answer]);
    EXPECT_EQ(shares[answer], std::to_string(percent) + " %");
    sum += percent;
    const int height = PollBarHeight(percent);
    // Bar and cover share one edge: at height 100 the bar starts at 182 and the cover is 153 high.
    EXPECT_EQ(Form2->Bar(answer)->Top.Get(), 282 - height);
    EXPECT_EQ(Form2->Cover(answer)->Height.Get(), 253 - height);
    const int x = Form2->Bar(answer)->Left + 16;
    // Very short bars leave no room for the samples. At height 20 they lie at 266, inside the bar,
    // and at 260, above it.
    if (height > 8) {
      EXPECT_EQ(shot.pixelColor(x, 282 - height + 4), QColor(0, 255, 0))
          << "lime under the cover's edge";
      EXPECT_EQ(shot.pixelColor(x, 282 - height - 2), QColor(192, 192, 192)) << "silver above";
    }
  }
  EXPECT_EQ(sum, 100);
  EXPECT_GE(std::stoi(shares[2]), 50);
}

TEST_F(Lifelines, PollWithoutRightAnswerIsEmpty) {
  // 9 is none of the four answers, so every share must be zero and every cover full height.
  WriteSet(1, SetRecord("Один", 9));
  StartGame(1);
  TModalScript script;
  script.Then([](QWidget* w) { return w == WidgetOf(Form2); }, [](QWidget*) { Form2->Close(); });
  QTest::mouseClick(WidgetOf(Form1->Button2), Qt::LeftButton);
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
  QTest::mouseClick(WidgetOf(Form1->Button3), Qt::LeftButton);
  EXPECT_FALSE(WidgetOf(Form1->Button3)->isEnabled());
  EXPECT_TRUE(WidgetOf(Form1->Button1)->isEnabled());
  EXPECT_EQ(EmptyAnswers(), 0) << "the telephone changes nothing else";
  QTest::mouseClick(WidgetOf(Form1->Button4), Qt::LeftButton);
  for (TButton* b : {Form1->Button1, Form1->Button2, Form1->Button3})
    EXPECT_FALSE(WidgetOf(b)->isEnabled());
  // A second start must bring back Button3 too, though it was spent in the first game.
  StartGame(2);
  for (TButton* b : {Form1->Button1, Form1->Button2, Form1->Button3})
    EXPECT_TRUE(WidgetOf(b)->isEnabled());
}

// The player sees the poll's columns, letters and button where the layout puts them.
TEST_F(Lifelines, PollWindowShowsItsPartsWhereTheLayoutPutsThem) {
  EXPECT_EQ(WidgetOf(Form2)->windowTitle().toStdString(), "Помощь зала");
  const QImage shot = WidgetOf(Form2)->grab().toImage();
  const QColor blue(0, 0, 255);
  // Column d's frame, 33 x 250 at (128, 32), in a blue pen three pixels wide.
  for (const QPoint& inFrame :
       {QPoint(128, 100), QPoint(130, 100), QPoint(160, 100), QPoint(140, 32), QPoint(140, 281)}) {
    EXPECT_EQ(shot.pixelColor(inFrame), blue) << inFrame.x() << "," << inFrame.y();
  }
  for (const QPoint& outside :
       {QPoint(127, 100), QPoint(161, 100), QPoint(140, 31), QPoint(140, 282), QPoint(131, 100)}) {
    // The frame covers x 128 to 160 and y 32 to 281, so four of these points miss it by one pixel.
    // The fifth, x 131, lies just inside the pen's 128 to 130.
    EXPECT_NE(shot.pixelColor(outside), blue) << outside.x() << "," << outside.y();
  }
  // childAt returns the topmost child, so this also fails if something covers the button.
  EXPECT_EQ(WidgetOf(Form2)->childAt(48 + 37, 320 + 12), WidgetOf(Form2->Button1));
  EXPECT_EQ(Form2->Button1->Caption.Get(), "ОК");
  EXPECT_EQ(WidgetOf(Form2)->childAt(128 + 16, 288 + 6), WidgetOf(Form2->Label4));
  EXPECT_EQ(Form2->Label4->Caption.Get(), "d");
}

}  // namespace
