#include <gtest/gtest.h>

#include <vector>

#include "Application.h"
#include "ClockThread.h"
#include "ScreenMath.h"
#include "main.h"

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
    Screen->Width = width;
    Screen->Height = height;
    Screen->PixelsPerInch = 96;
    Form1 = new TForm1();
  }
  void Discard() {
    delete TimeThread;
    TimeThread = nullptr;
    delete Form1;
    Form1 = nullptr;
  }
  static std::vector<QRect> Places() {
    std::vector<QRect> places;
    for (TControl* control : Form1->Controls) places.push_back(control->Widget()->geometry());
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
    want.Left += plan.ShiftRight;
    want.Top += plan.ShiftDown;
    EXPECT_EQ(scaled[i].top(), want.Top);
    if (!autoSized[i]) {
      EXPECT_EQ(scaled[i], QRect(want.Left, want.Top, want.Width, want.Height));
    }
    EXPECT_LE(scaled[i].right(), screen.Width - 1) << "on the screen";
    EXPECT_LE(scaled[i].bottom(), screen.Height - 1) << "on the screen";
  }
  EXPECT_EQ(Form1->ClientHeight.Get(), MulDiv(plan.OuterHeight, plan.M, plan.D));
  EXPECT_EQ(Form1->LabelQuestion->font().pixelSize(), -ScaleFontHeight(-19, plan.M, plan.D, 96));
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
