#include "check/Page.h"

#include <algorithm>

#include "core/ScreenMath.h"
#include "platform/Application.h"

TPageSize LayoutPage() {
  const TAdaptation plan = PlanAdaptation(Screen->WorkAreaWidth, Screen->WorkAreaHeight,
                                          Screen->PixelsPerInch, DesignWidth, DesignHeight);
  return {std::min(plan.PageWidth, Screen->Width), std::min(plan.PageHeight, Screen->Height)};
}
