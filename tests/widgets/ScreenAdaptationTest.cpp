#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Unit3/Unit3.h"
#include "core/ScreenMath.h"
#include "main/ClockThread.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/qt/Widgets.h"

namespace {

struct TScreenCase {
  int Width, Height;
};

void PrintTo(const TScreenCase& c, std::ostream* out) {
  *out << c.Width << " x " << c.Height;
}

// Makes a main window for a screen of the given size, and what a screen of that size sees.
class AdaptedWindow : public testing::TestWithParam<TScreenCase> {
 protected:
  void TearDown() override {
    Discard();
    *Screen = saved_;
  }
  void MakeFor(int width, int height) {
    Discard();
    Screen->Assume(width, height);
    Screen->PixelsPerInch = 96;
    Form1 = new TForm1();
  }
  void Discard() {
    StopClock();
    delete Form1;
    Form1 = nullptr;
  }
  // Shows the window at its layout's size on the large offscreen screen (tests/widgets/
  // offscreen.json), then sizes it as a window manager sizes a maximised window.
  static void ShowMaximisedBySelf() {
    Form1->WindowState = wsNormal;
    Form1->PropertyChanged();
    WidgetOf(Form1)->move(800, 0);
    WidgetOf(Form1)->show();  // where it stands, unplaced
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(Form1)));
    Form1->WindowState = wsMaximized;
    Form1->PropertyChanged();
  }
  static void GiveClientArea(int width, int height) {
    WidgetOf(Form1)->resize(width, height);
    QApplication::processEvents();
  }
  static std::vector<QRect> Places() {
    std::vector<QRect> places;
    for (TControl* control : Form1->Controls) places.push_back(WidgetOf(control)->geometry());
    return places;
  }
  TScreen saved_ = *Screen;
};

TEST_P(AdaptedWindow, ControlsMoveToTheirScaledPlacesOnTheScreen) {
  const TScreenCase& screen = GetParam();
  MakeFor(800, 600);
  const std::vector<QRect> design = Places();
  std::vector<bool> autoSized;
  for (TControl* control : Form1->Controls) {
    auto* label = dynamic_cast<TLabel*>(control);
    autoSized.push_back(label && label->AutoSize);
  }
  MakeFor(screen.Width, screen.Height);
  const TAdaptation plan = PlanAdaptation(screen.Width, screen.Height, 96, 772, 567);
  const std::vector<QRect> scaled = Places();
  ASSERT_EQ(scaled.size(), design.size());
  for (std::size_t i = 0; i < design.size(); ++i) {
    SCOPED_TRACE(i);
    const QRect& d = design[i];
    TBounds want = ScaleBounds({d.x(), d.y(), d.width(), d.height()}, plan.M, plan.D);
    EXPECT_EQ(scaled[i].top(), want.Top);
    if (!autoSized[i]) {
      EXPECT_EQ(scaled[i], QRect(want.Left, want.Top, want.Width, want.Height));
    }
    EXPECT_LE(scaled[i].right(), screen.Width - 1) << "on the screen";
    EXPECT_LE(scaled[i].bottom(), screen.Height - 1) << "on the screen";
  }
  EXPECT_EQ(Form1->ClientHeight.Get(), MulDiv(plan.OuterHeight, plan.M, plan.D));
  EXPECT_EQ(WidgetOf(Form1->LabelQuestion)->font().pixelSize(),
            -ScaleFontHeight(-19, plan.M, plan.D, 96));
}

// Shown, the window fills the free area; the layout stands in it centred where there is room,
// and shrinks where the window system gives less room than the free area promised.
TEST_P(AdaptedWindow, ShownLayoutIsCentredAndWhole) {
  const TScreenCase& screen = GetParam();
  MakeFor(screen.Width, screen.Height);
  const TAdaptation plan = PlanAdaptation(screen.Width, screen.Height, 96, 772, 567);
  const int layoutWidth = MulDiv(772, plan.M, plan.D), layoutHeight = MulDiv(567, plan.M, plan.D);
  const QRect design = WidgetOf(Form1->Shape11)->geometry();
  ShowMaximisedBySelf();
  GiveClientArea(screen.Width, screen.Height);
  ASSERT_EQ(Form1->ShownClientWidth(), screen.Width);
  const int left = CentredOffset(screen.Width, layoutWidth, plan.PageWidth);
  const int top = CentredOffset(screen.Height, layoutHeight, plan.PageHeight);
  EXPECT_EQ(WidgetOf(Form1->Shape11)->geometry(), design.translated(left, top));

  // A title bar and a panel leave 60 pixels less than the free area.
  GiveClientArea(screen.Width, screen.Height - 60);
  const QRect start = WidgetOf(Form1->ButtonStartGame)->geometry();
  const QRect money = WidgetOf(Form1->Button4)->geometry();
  EXPECT_LE(start.bottom(), screen.Height - 61) << "the bottom row is whole";
  EXPECT_GE(money.left(), 0);
  EXPECT_LE(money.right(), screen.Width - 1);
  const TScale fit = FitIntoClientArea(screen.Width, screen.Height - 60, layoutWidth, layoutHeight);
  const int leftMargin = WidgetOf(Form1->Shape4)->geometry().left();  // at the layout's left edge
  const int rightMargin = screen.Width - leftMargin - MulDiv(layoutWidth, fit.M, fit.D);
  // Where it moved at all, it moved to the middle (a layout the page fills keeps its place).
  if (leftMargin > 0) {
    EXPECT_LE(std::abs(rightMargin - leftMargin), 1) << "centred";
  }
}

// On a projector the focus frame grows with the layout: 2 pixels wide at 1.5 times the design.
TEST_F(AdaptedWindow, TheFocusFrameGrowsWithTheLayout) {
  for (const auto& [width, frame] : {std::pair{800, 1}, std::pair{1200, 2}, std::pair{1600, 2}}) {
    SCOPED_TRACE(width);
    MakeFor(width, width * 3 / 4);
    WidgetOf(Form1)->show();
    QApplication::setActiveWindow(WidgetOf(Form1));
    TButton* start = Form1->ButtonStartGame;
    WidgetOf(start)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([start] { return WidgetOf(start)->hasFocus(); }));
    const QImage image = WidgetOf(start)->grab().toImage();
    const int middle = image.width() / 2;
    int rows = 0;
    for (int y = 0; y < 8; ++y) rows += image.pixelColor(middle, y) == Qt::black;  // above the text
    EXPECT_EQ(rows, frame);
  }
}

// A chooser larger than the free area of a small screen is made small enough for it, frame and
// all, and keeps its layout in proportion.
TEST_F(AdaptedWindow, TheChooserFitsASmallScreen) {
  Screen->Assume(640, 480);
  TForm3 chooser;
  chooser.Show();
  EXPECT_LE(chooser.ClientWidth + 8, 640);
  EXPECT_LE(chooser.ClientHeight + 34, 480);
  EXPECT_LE(chooser.Label5->Left + chooser.Label5->Width, chooser.ClientWidth.Get());
  EXPECT_LE(chooser.Label5->Top + chooser.Label5->Height, chooser.ClientHeight.Get());
  EXPECT_LT(chooser.Label5->Font.Height, 0);
  chooser.Hide();
  Screen->Assume(800, 600);
  TForm3 designed;
  designed.Show();
  EXPECT_EQ(designed.ClientWidth.Get(), 792) << "at 800 x 600 the chooser is as designed";
  EXPECT_EQ(designed.ClientHeight.Get(), 566);
  designed.Hide();
}

// The tallest letters keep their marks at the labels' top edges at every size: «Й» at 16 pixels
// lost its breve to a pixel that the font's rounded ascent left out.
TEST_P(AdaptedWindow, TallLettersAreWholeAtTheTopEdge) {
  MakeFor(GetParam().Width, GetParam().Height);
  for (TLabel* label : {Form1->LabelQuestion, Form1->LabelAnswerA, Form1->Label5, Form1->Label41}) {
    for (const char* caption : {"Й", "Ё", "Ёлка Й", "a: Йошкар-Ола", "Á"}) {
      EXPECT_GE(label->InkBounds(caption).Top, 0)
          << caption << " at " << WidgetOf(label)->font().pixelSize() << " pixels";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AdaptedWindow,
                         testing::Values(TScreenCase{800, 600}, TScreenCase{1024, 768},
                                         TScreenCase{1280, 1024}, TScreenCase{1366, 768},
                                         TScreenCase{1920, 1080}, TScreenCase{640, 480}),
                         [](const testing::TestParamInfo<TScreenCase>& info) {
                           return "Screen" + std::to_string(info.param.Width) + "x" +
                                  std::to_string(info.param.Height);
                         });

}  // namespace
