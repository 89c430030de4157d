/*
 * Checks the arithmetic that fits a fixed layout to a screen. PlanAdaptation turns screen size and
 * dots per inch into a ratio M / D, which the bounds and font functions then apply through
 * MulDiv's rounding. Most tests are tables of screens with expected pixels, so a change in
 * rounding anywhere along that path shows up as a difference of one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/ScreenMath.h"

namespace {

// 10 / 4 = 2.5 becomes 3 and -2.5 becomes -3, while 9 / 4 = 2.25 becomes 2. A zero divisor or a
// result too large for an int gives -1. Only the result has to fit: 2000000000 * 3 / 3 is accepted
// although the product exceeds 32 bits.
TEST(ScreenMath, MulDivRoundsHalvesAwayFromZero) {
  struct {
    int A, B, C, Result;
  } const cases[] = {
      {10, 1, 4, 3},
      {6, 1, 4, 2},
      {-10, 1, 4, -3},
      {10, -1, 4, -3},
      {-10, -1, 4, 3},
      {10, 1, -4, -3},
      {9, 1, 4, 2},
      {-11, 72, 96, -8},
      {-11, 72, 120, -7},
      {7, 640, 800, 6},
      {0, 5, 7, 0},
      {5, 7, 0, -1},
      {2000000000, 2, 1, -1},
      {2000000000, 3, 3, 2000000000},
      {-2147483647, 1, 1, -2147483647},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Result) << c.A << "*" << c.B << "/" << c.C;
}

std::string ScreenName(int width, int height) {
  return "Screen" + std::to_string(width) + "x" + std::to_string(height);
}

// Every factor in the table equals the font height divided by 11 and cut to a whole number: 10
// gives 0, 18 gives 1, 22 gives 2 and 37 gives 3.
struct TDpiCase {
  int Width, Height, FontHeight, Factor;
};

void PrintTo(const TDpiCase& c, std::ostream* out) {
  *out << c.Width << " x " << c.Height;
}

class At120Dpi : public testing::TestWithParam<TDpiCase> {};

TEST_P(At120Dpi, WindowFontAndFactorOnFourByThreeScreens) {
  const TDpiCase& c = GetParam();
  const TAdaptation plan = PlanAdaptation(c.Width, c.Height, 120, 780, 600);
  // The plan scales here even at 800 x 600, where the same size at 96 dots per inch changes
  // nothing: the density alone is enough.
  EXPECT_TRUE(plan.Scales);
  EXPECT_EQ(ScaleFontHeight(DesignFontHeight, plan.M, plan.D, 120), c.FontHeight);
  EXPECT_TRUE(plan.ScalesFonts);
  EXPECT_EQ(plan.FontFactor, c.Factor);
}

INSTANTIATE_TEST_SUITE_P(ScreenMath, At120Dpi,
                         testing::Values(TDpiCase{640, 480, -10, 0}, TDpiCase{800, 600, -12, 1},
                                         TDpiCase{1024, 768, -15, 1}, TDpiCase{1280, 960, -18, 1},
                                         TDpiCase{1440, 1080, -22, 2}, TDpiCase{1920, 1440, -28, 2},
                                         TDpiCase{2560, 1920, -37, 3}),
                         [](const testing::TestParamInfo<TDpiCase>& info) {
                           return ScreenName(info.param.Width, info.param.Height);
                         });

TEST(ScreenMath, DesignScreenChangesNothing) {
  const TAdaptation plan = PlanAdaptation(800, 600, 96, 780, 600);
  EXPECT_FALSE(plan.Scales);
  EXPECT_FALSE(plan.ScalesFonts);
  EXPECT_EQ(plan.OuterWidth, 780);
  EXPECT_EQ(plan.OuterHeight, 600);
}

// M / D is the smaller of width / 800 and height / 600. For 1280 x 1024 that is 1280 / 800 = 1.6,
// as 1024 / 600 is about 1.71; for 1366 x 768 the height decides with 768 / 600 = 1.28.
struct TScreenCase {
  int Width, Height, M, D;
  TBounds StartButton, QuestionFrame;
  int Left, Top;  // where the layout stands in a client area that fills the screen
};

void PrintTo(const TScreenCase& c, std::ostream* out) {
  *out << c.Width << " x " << c.Height;
}

class ScaledEdges : public testing::TestWithParam<TScreenCase> {};

TEST_P(ScaledEdges, FollowTheSmallerSideOfTheScreen) {
  const TScreenCase& c = GetParam();
  const TAdaptation plan = PlanAdaptation(c.Width, c.Height, 96, 780, 600);
  EXPECT_EQ(plan.M, c.M);
  EXPECT_EQ(plan.D, c.D);
  EXPECT_FALSE(plan.ScalesFonts);
  // The edges are scaled and the size is their difference. At 1080 / 600 the left edge 344 becomes
  // 619 and the right edge 457 becomes 823, so the width is 204; scaling 113 by itself would give
  // 203 and could open gaps between neighbours.
  EXPECT_EQ(ScaleBounds({344, 536, 113, 25}, plan.M, plan.D), c.StartButton);
  EXPECT_EQ(ScaleBounds({208, 160, 385, 137}, plan.M, plan.D), c.QuestionFrame);
  EXPECT_LE(c.StartButton.Top + c.StartButton.Height, c.Height) << "start button on the screen";
  const int width = MulDiv(772, plan.M, plan.D), height = MulDiv(567, plan.M, plan.D);
  // Centring gives way to the page's edge. At 801 x 600 half the free width would be (801 - 772) /
  // 2 = 14, but the expected left is 1, which is what a page 800 wide leaves.
  const int left = CentredOffset(c.Width, width, plan.PageWidth);
  const int top = CentredOffset(c.Height, height, plan.PageHeight);
  EXPECT_EQ(left, c.Left);
  EXPECT_EQ(top, c.Top);
  // Where the layout moved and is not held by the page's edge, its margins are equal.
  if (left > 0 && left < c.Width - plan.PageWidth) {
    // An odd remainder cannot be halved: 1024 - 907 = 117 splits into 58 above and 59 below.
    EXPECT_LE(std::abs((c.Width - width - left) - left), 1);
  }
  if (top > 0 && top < c.Height - plan.PageHeight) {
    EXPECT_LE(std::abs((c.Height - height - top) - top), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ScreenMath, ScaledEdges,
    testing::Values(
        TScreenCase{800, 600, 800, 800, {344, 536, 113, 25}, {208, 160, 385, 137}, 0, 0},
        TScreenCase{1024, 768, 1024, 800, {440, 686, 145, 32}, {266, 205, 493, 175}, 0, 0},
        TScreenCase{1280, 1024, 1280, 800, {550, 858, 181, 40}, {333, 256, 616, 219}, 0, 58},
        TScreenCase{1366, 768, 768, 600, {440, 686, 145, 32}, {266, 205, 493, 175}, 189, 0},
        // A 48-pixel panel under a 1366 x 768 screen: the free area decides.
        TScreenCase{1366, 720, 720, 600, {413, 643, 135, 30}, {250, 192, 462, 164}, 220, 0},
        TScreenCase{1920, 1080, 1080, 600, {619, 965, 204, 45}, {374, 288, 693, 247}, 265, 0},
        TScreenCase{800, 700, 800, 800, {344, 536, 113, 25}, {208, 160, 385, 137}, 0, 66},
        TScreenCase{801, 600, 600, 600, {344, 536, 113, 25}, {208, 160, 385, 137}, 1, 0}),
    [](const testing::TestParamInfo<TScreenCase>& info) {
      return ScreenName(info.param.Width, info.param.Height);
    });

// The height is rounded to whole points before and after scaling. In the second case 67 becomes
// 50.25, so 50 points, then 90 points, then 120 pixels; scaling 67 directly by 1.8 would give 121.
TEST(ScreenMath, FontHeightThroughPoints) {
  EXPECT_EQ(ScaleFontHeight(-16, 1024, 800, 96), -20);  // 12 pt to 15 pt
  EXPECT_EQ(ScaleFontHeight(-67, 1080, 600, 96), -120);
  EXPECT_EQ(ScaleFontHeight(-11, 800, 800, 96), -11);
}

}  // namespace

struct TFitCase {
  const char* Name;
  int ClientWidth, ClientHeight, LayoutWidth, LayoutHeight, M, D;
};

void PrintTo(const TFitCase& c, std::ostream* out) {
  *out << c.Name;
}

class FitsTheClientArea : public testing::TestWithParam<TFitCase> {};

// The ratio is client size over layout size on the side that is shorter in proportion: 600 / 772
// is below 500 / 567, so the width decides. A layout that fits is never enlarged, and an area of 0
// x 0 gives 1 / 1 instead of shrinking everything to nothing.
TEST_P(FitsTheClientArea, ByTheTighterSide) {
  const TFitCase& c = GetParam();
  const TScale scale =
      FitIntoClientArea(c.ClientWidth, c.ClientHeight, c.LayoutWidth, c.LayoutHeight);
  EXPECT_EQ(scale.M, c.M);
  EXPECT_EQ(scale.D, c.D);
  // The max lets the unscaled 1 / 1 of the empty area pass; the strict limits apply only where a
  // reduction was chosen.
  EXPECT_LE(MulDiv(c.LayoutWidth, scale.M, scale.D), std::max(c.ClientWidth, c.LayoutWidth));
  if (scale.M != scale.D) {
    EXPECT_LE(MulDiv(c.LayoutWidth, scale.M, scale.D), c.ClientWidth);
    EXPECT_LE(MulDiv(c.LayoutHeight, scale.M, scale.D), c.ClientHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ScreenMath, FitsTheClientArea,
    testing::Values(TFitCase{"Fits", 800, 600, 772, 567, 1, 1},
                    TFitCase{"ExactlyFits", 772, 567, 772, 567, 1, 1},
                    // 1366 x 768 on a desktop whose panel and title bar leave 706 pixels.
                    TFitCase{"TooHigh", 1366, 706, 988, 726, 706, 726},
                    TFitCase{"TooWide", 700, 600, 772, 567, 700, 772},
                    TFitCase{"BothTheWidthTighter", 600, 500, 772, 567, 600, 772},
                    TFitCase{"NoAreaYet", 0, 0, 772, 567, 1, 1}),
    [](const testing::TestParamInfo<TFitCase>& info) { return info.param.Name; });
