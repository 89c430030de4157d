// Scaling a form with its controls to the screen.
#include "core/ScreenMath.h"
#include "platform/Application.h"
#include "platform/Form.h"

void TForm::ScaleBy(int m, int d) {
  // Without a Screen the design density stands in, so the font heights below can still be worked
  // out.
  const int ppi = Screen ? Screen->PixelsPerInch : DesignPPI;
  if (m != d) {
    for (TControl* control : Controls) {
      const TBounds b =
          ScaleBounds({control->Left, control->Top, control->Width, control->Height}, m, d);
      control->SetBounds(b.Left, b.Top, b.Width, b.Height);
      // A control that takes the window's font is left out here; that font is scaled once, below.
      if (!control->ParentFont) {
        control->Font.Height = ScaleFontHeight(control->Font.Height, m, d, ppi);
      }
    }
  }
  const int height = ClientHeight;
  ClientHeight = MulDiv(height, m, d);
  ClientWidth = MulDiv(ClientWidth, m, d);
  Font.Height = ScaleFontHeight(Font.Height, m, d, ppi);
  // The factor builds up over calls: 3/2 and then 1/2 leave 0.75. A zero d leaves it unchanged.
  if (d != 0) scale_ = scale_ * m / d;
}

void TForm::FitWithin(int width, int height) {
  const TScale fit = FitIntoClientArea(width, height, ClientWidth, ClientHeight);
  if (fit.M != fit.D) ScaleBy(fit.M, fit.D);
}
