/*
 * Sizes the layout's page and builds the game window from the global Screen, which must be set up
 * before either call.
 */
#include "check/Page.h"

#include <algorithm>

#include "core/ScreenMath.h"
#include "main/ClockThread.h"
#include "main/main.h"
#include "platform/Application.h"

TPageSize LayoutPage() {
  const TAdaptation plan = PlanAdaptation(Screen->WorkAreaWidth, Screen->WorkAreaHeight,
                                          Screen->PixelsPerInch, DesignWidth, DesignHeight);
  // Each side is capped separately: a planned width of 900 on an 800-pixel screen gives 800.
  return {std::min(plan.PageWidth, Screen->Width), std::min(plan.PageHeight, Screen->Height)};
}

void MakeGameWindow() {
  Form1 = new TForm1();
  StopClock();
  Form1->WindowState = wsNormal;
  Form1->ClientWidth = Screen->Width;
  Form1->ClientHeight = Screen->Height;
}
