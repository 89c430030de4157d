/*
 * Does the whole-number arithmetic that fits the main window and its layout to a screen. Scales
 * travel as fractions M / D and are applied through MulDiv, so rounding happens once per value,
 * not in the factor. PlanAdaptation picks the scale for a work area, and FitIntoClientArea one for
 * shrinking a layout.
 */
#include "core/ScreenMath.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t quotient = product / c;
  const std::int64_t remainder = product % c;
  // Division truncates towards zero, so a remainder of half or more moves the result one further
  // out: 7 / 2 gives 4 and -7 / 2 gives -4. The sign comes from the operands because the quotient
  // may be 0.
  if (2 * std::llabs(remainder) >= std::llabs(static_cast<std::int64_t>(c))) {
    quotient += ((product < 0) != (c < 0)) ? -1 : 1;
  }
  if (quotient > std::numeric_limits<std::int32_t>::max() ||
      quotient < std::numeric_limits<std::int32_t>::min()) {
    return -1;
  }
  return static_cast<std::int32_t>(quotient);
}

TBounds ScaleBounds(const TBounds& b, int m, int d) {
  const int left = MulDiv(b.Left, m, d);
  const int top = MulDiv(b.Top, m, d);
  // With left 5 and width 5 at 3 / 2, the edges land on 8 and 15, so the width is 7. Scaling the
  // width alone would give 8 and overlap a neighbour that starts at 15.
  return {left, top, MulDiv(b.Left + b.Width, m, d) - left, MulDiv(b.Top + b.Height, m, d) - top};
}

int ScaleFontHeight(int height, int m, int d, int pixelsPerInch) {
  // Rounds to whole points first: -11 at 96 pixels per inch is 8 points, which doubled comes back
  // as -21, not -22.
  const int points = -MulDiv(height, 72, pixelsPerInch);
  return -MulDiv(MulDiv(points, m, d), pixelsPerInch, 72);
}

TAdaptation PlanAdaptation(int workAreaWidth, int workAreaHeight, int pixelsPerInch, int outerWidth,
                           int outerHeight, int windowFontHeight) {
  TAdaptation plan;
  // Both factors over the common denominator 800 x 600, so that no rounding decides.
  const std::int64_t byHeight = static_cast<std::int64_t>(workAreaHeight) * DesignWidth;
  const std::int64_t byWidth = static_cast<std::int64_t>(workAreaWidth) * DesignHeight;
  // A 1920 x 1040 area compares 832000 with 1152000, so the height decides and the scale is 1040 /
  // 600.
  const bool heightLimits = byHeight < byWidth;
  plan.M = heightLimits ? workAreaHeight : workAreaWidth;
  plan.D = heightLimits ? DesignHeight : DesignWidth;
  plan.OuterWidth = outerWidth;
  plan.OuterHeight = outerHeight;
  int fontHeight = windowFontHeight;
  if (plan.M != plan.D || pixelsPerInch != DesignPPI) {
    plan.Scales = true;
    plan.OuterHeight = workAreaHeight * outerHeight / DesignHeight;
    plan.OuterWidth = plan.M * outerWidth / plan.D;
    fontHeight = ScaleFontHeight(fontHeight, plan.M, plan.D, pixelsPerInch);
  }
  plan.PageWidth = MulDiv(DesignWidth, plan.M, plan.D);
  plan.PageHeight = MulDiv(DesignHeight, plan.M, plan.D);
  if (pixelsPerInch != DesignPPI) {
    plan.ScalesFonts = true;
    plan.FontFactor = fontHeight / DesignFontHeight;
  }
  return plan;
}

int CentredOffset(int clientExtent, int layoutExtent, int pageExtent) {
  // For a layout of 600 and a page of 800, a client of 1000 gives 200, while a client of 800 gives
  // 0 although centring alone would give 100.
  return std::max(0, std::min((clientExtent - layoutExtent) / 2, clientExtent - pageExtent));
}

TScale FitIntoClientArea(int clientWidth, int clientHeight, int layoutWidth, int layoutHeight) {
  TScale fit;
  if (clientWidth <= 0 || clientHeight <= 0 || layoutWidth <= 0 || layoutHeight <= 0) return fit;
  const bool tooWide = layoutWidth > clientWidth;
  const bool tooHigh = layoutHeight > clientHeight;
  if (!tooWide && !tooHigh) return fit;
  // clientWidth / layoutWidth against clientHeight / layoutHeight, without rounding.
  const bool widthTighter = static_cast<std::int64_t>(clientWidth) * layoutHeight <
                            static_cast<std::int64_t>(clientHeight) * layoutWidth;
  fit.M = widthTighter ? clientWidth : clientHeight;
  fit.D = widthTighter ? layoutWidth : layoutHeight;
  return fit;
}
