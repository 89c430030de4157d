// The form's arithmetic, apart from the Windows headers: their MulDiv would clash with the game's.
#include "core/ScreenMath.h"
#include "platform/Form.h"

void TForm::FitWithin(int width, int height) {
  const TScale fit = FitIntoClientArea(width, height, ClientWidth, ClientHeight);
  if (fit.M != fit.D) ScaleBy(fit.M, fit.D);
}
