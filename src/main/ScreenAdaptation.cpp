#include "ScreenAdaptation.h"

#include "Application.h"
#include "Form.h"
#include "ScreenMath.h"

void AdaptToScreen(TForm* form) {
  const TAdaptation plan = PlanAdaptation(Screen->Width, Screen->Height, Screen->PixelsPerInch,
                                          form->Width(), form->Height(), form->Font.Height);
  if (plan.Scales) {
    form->Scaled = true;
    form->SetHeight(plan.OuterHeight);
    form->SetWidth(plan.OuterWidth);
    form->ScaleBy(plan.M, plan.D);
  }
  for (TControl* control : form->Controls) {
    control->Left = control->Left + plan.ShiftRight;
    control->Top = control->Top + plan.ShiftDown;
  }
  if (plan.ScalesFonts) {
    for (auto it = form->Controls.rbegin(); it != form->Controls.rend(); ++it) {
      (*it)->ParentFont = false;  // a button gets a font of its own here
      (*it)->Font.Height = (*it)->Font.Height * plan.FontFactor;
    }
  }
}
