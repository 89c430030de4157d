#include "ScreenMath.h"

#include <cstdlib>
#include <limits>

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t quotient = product / c;
  const std::int64_t remainder = product % c;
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
  return {left, top, MulDiv(b.Left + b.Width, m, d) - left, MulDiv(b.Top + b.Height, m, d) - top};
}

int ScaleFontHeight(int height, int m, int d, int pixelsPerInch) {
  const int points = -MulDiv(height, 72, pixelsPerInch);
  return -MulDiv(MulDiv(points, m, d), pixelsPerInch, 72);
}

TAdaptation PlanAdaptation(int screenWidth, int screenHeight, int pixelsPerInch, int outerWidth,
                           int outerHeight, int windowFontHeight) {
  TAdaptation plan;
  // Both factors over the common denominator 800 x 600, so that no rounding decides.
  const std::int64_t byHeight = static_cast<std::int64_t>(screenHeight) * DesignWidth;
  const std::int64_t byWidth = static_cast<std::int64_t>(screenWidth) * DesignHeight;
  const bool heightLimits = byHeight < byWidth;
  // The spare room, (width - 800 f) / 2 or (height - 600 f) / 2, rounded down.
  if (heightLimits) {
    plan.ShiftRight = static_cast<int>((byWidth - byHeight) / (2 * DesignHeight));
  } else if (byWidth < byHeight) {
    plan.ShiftDown = static_cast<int>((byHeight - byWidth) / (2 * DesignWidth));
  }
  plan.M = heightLimits ? screenHeight : screenWidth;
  plan.D = heightLimits ? DesignHeight : DesignWidth;
  plan.OuterWidth = outerWidth;
  plan.OuterHeight = outerHeight;
  int fontHeight = windowFontHeight;
  if (plan.M != plan.D || pixelsPerInch != DesignPPI) {
    plan.Scales = true;
    plan.OuterHeight = screenHeight * outerHeight / DesignHeight;
    plan.OuterWidth = plan.M * outerWidth / plan.D;
    fontHeight = ScaleFontHeight(fontHeight, plan.M, plan.D, pixelsPerInch);
  }
  if (pixelsPerInch != DesignPPI) {
    plan.ScalesFonts = true;
    plan.FontFactor = fontHeight / DesignFontHeight;
  }
  return plan;
}
