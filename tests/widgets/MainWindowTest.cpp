/*
 * Checks the main window as it stands before and at the start of a game: geometry against the
 * layout table, painted pixels, enabled buttons, keyboard focus and what assistive tools read.
 * Most tests only inspect the window the fixture has set up. The one that starts a game writes a
 * set and scripts the modal chooser before it presses Enter.
 */
#include <QAccessible>
#include <QTest>

#include "QtPlayer.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "game/GameWindow.h"
#include "main/main.h"
#include "platform/LayoutTable.h"
#include "platform/qt/QtPaint.h"
#include "platform/qt/Widgets.h"

namespace {

using MainWindow = GameWindow;

// Walks the layout table and checks only what each row holds fixed. The top edge is compared for
// every row, while horizontal checks depend on Fit.
TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem) {
  for (const TPlace& p : kLayout) {
    SCOPED_TRACE(p.Name);
    TControl* control = p.Control();
    const QRect box = WidgetOf(control)->geometry();
    EXPECT_EQ(box.top(), p.Top);
    if (p.Fit != RightEdgeFixed) {
      EXPECT_EQ(box.left(), p.Left);
    }
    // Checks the right edge instead of the width, since the box may grow or shrink leftwards. With
    // Left 10 and Width 50, a box 40 wide at 20 still passes under RightEdgeFixed, as both end at
    // 60.
    if (p.Fit != LeftEdgeFixed) {
      EXPECT_EQ(box.left() + box.width(), p.Left + p.Width);
    }
    if (p.Fit == Fixed) {
      EXPECT_EQ(box.size(), QSize(p.Width, p.Height));
    }
    // Zero FontPixels skips all font checks for the row, and zero FontColor skips just the colour.
    if (p.FontPixels) {
      EXPECT_EQ(WidgetOf(control)->font().pixelSize(), p.FontPixels);
      EXPECT_EQ(WidgetOf(control)->font().bold(), p.Bold);
      if (p.FontColor) {
        EXPECT_EQ(control->Font.Color.Get(), p.FontColor);
      }
    }
  }
}

TEST_F(MainWindow, WindowIsTheGamesOwn) {
  EXPECT_EQ(WidgetOf(Form1)->windowTitle().toStdString(), "Игра \"Сотнелов\"");
  EXPECT_EQ(Form1->Caption.Get(), "Игра \"Сотнелов\"");
  EXPECT_FALSE(WidgetOf(Form1)->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(WidgetOf(Form1)->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(WidgetOf(Form1)->windowState() & Qt::WindowMaximized);
  // Compares pointers, so rung 6 must be this very label and not one with equal text.
  EXPECT_EQ(Form1->PrizeLabel(6), Form1->Label30);
}

// Samples sit on both sides of an edge to pin its place and width. The answer outline is white at
// y 312 and 314 and black at 315, so it is three pixels thick; on row 312, x 216 still shows the
// background because the corner is round.
TEST_F(MainWindow, PaintsDividersFramesAndLadder) {
  const QColor black(0, 0, 0), white(255, 255, 255), teal = ToQColor(clBackground);
  struct {
    const char* What;
    int X, Y;
    QColor Color;
  } const pixels[] = {
      {"divider's left black line", 200, 20, black},
      {"divider's white middle", 201, 20, white},
      {"divider's right black line", 202, 20, black},
      {"horizontal divider drawn over the vertical one", 201, 451, white},
      {"answer frame's rounded corner leaves the background", 216, 312, teal},
      {"answer frame's outline at the top edge", 300, 312, white},
      {"answer frame's outline is three pixels wide", 300, 314, white},
      {"answer frame's black inside", 300, 315, black},
      {"question frame's black inside", 400, 297 - 5, black},
      {"prize label is opaque", 659, 482, black},
      {"rung number is transparent", 617, 482, teal},
  };
  // One grab serves all samples, so they come from the same rendering.
  const QImage shot = WidgetOf(Form1)->grab().toImage();
  for (const auto& p : pixels) EXPECT_EQ(shot.pixelColor(p.X, p.Y), p.Color) << p.What;
}

TEST_F(MainWindow, StartsWithOnlyStartGameUsable) {
  for (TLabel* answer :
       {Form1->LabelAnswerA, Form1->LabelAnswerB, Form1->LabelAnswerC, Form1->LabelAnswerD}) {
    EXPECT_EQ(answer->Caption.Get(), "");
  }
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    EXPECT_FALSE(WidgetOf(button)->isEnabled());
  }
  EXPECT_TRUE(WidgetOf(Form1->ButtonStartGame)->isEnabled());
  // The Enter test below relies on this focus, as it sends its key to whichever widget holds it.
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Form1->ButtonStartGame));
  EXPECT_EQ(Form1->Label2->Caption.Get(), "0:00:00");
  EXPECT_FALSE(Form1->Label1->Caption.Get().empty());
}

TEST_F(MainWindow, EnterOnTheFocusedButtonStartsAGame) {
  WriteSet(1, SetRecord("Один", 1));
  bool chooserOpened = false;
  TModalScript script;
  // Registered before the key press, which doesn't return until the chooser closes. The flag
  // proves that the chooser opened.
  script.Then(IsForm(Form3), [&](const TModal&) {
    chooserOpened = true;
    QTest::mouseClick(WidgetOf(Form3->Label42), Qt::LeftButton);
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(chooserOpened);
  EXPECT_FALSE(WidgetOf(Form1->ButtonStartGame)->isEnabled());
}

TEST_F(MainWindow, AccessKeysAndScreenReaders) {
  // A doubled ampersand stands for a literal one, while a single one marks the access key and must
  // not be read out.
  Form1->LabelQuestion->Caption = "Tom && Jerry &Up";
  QAccessibleInterface* label =
      QAccessible::queryAccessibleInterface(WidgetOf(Form1->LabelQuestion));
  // Must stop the test on null, because the next lines dereference the interface.
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(QAccessible::Name).toStdString(), "Tom & Jerry Up");
  EXPECT_EQ(label->role(), QAccessible::StaticText);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(Form1->QuestionPanel))->role(),
            QAccessible::Grouping)
      << "the panel over the question, which takes the focus";
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(WidgetOf(Form1->Button4));
  EXPECT_EQ(button->text(QAccessible::Name).toStdString(), "Забрать деньги");
}

}  // namespace

namespace {

// A click on the poll's button or on a column's letter reaches them, not a shape made later.
TEST_F(MainWindow, PollsButtonAndLettersLieOnTop) {
  // The points are (85, 332) on the button and (144, 294) on letter d, in the poll window's own
  // coordinates.
  QWidget* poll = WidgetOf(Form2);
  EXPECT_EQ(poll->childAt(48 + 37, 320 + 12), WidgetOf(Form2->Button1));
  EXPECT_EQ(poll->childAt(128 + 16, 288 + 6), WidgetOf(Form2->Label4));
}

}  // namespace
