/*
 * Hands the tests' layout questions to the game's own screen arithmetic and repacks the answers as
 * plain structs.
 */
#include "LayoutMath.h"

#include "core/ScreenMath.h"

TScreenScale ScaleForScreen(int width, int height) {
  const TAdaptation plan = PlanAdaptation(width, height, 96, 772, 567);
  // OuterHeight comes in design pixels, so it is scaled by M/D here.
  return {plan.M, plan.D, MulDiv(plan.OuterHeight, plan.M, plan.D), plan.PageWidth,
          plan.PageHeight};
}

TBox ScaledBox(const TBox& box, int m, int d) {
  const TBounds b = ScaleBounds({box.Left, box.Top, box.Width, box.Height}, m, d);
  return {b.Left, b.Top, b.Width, b.Height};
}

int LayoutOffset(int clientExtent, int layoutExtent, int pageExtent) {
  return CentredOffset(clientExtent, layoutExtent, pageExtent);
}
