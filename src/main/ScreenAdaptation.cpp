#include "main/ScreenAdaptation.h"

#include "core/ScreenMath.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace {

// The main window's layout as adapted: its page (the design screen scaled) and its content
// (the design client area scaled), and how far it stands from the client area's corner now.
struct TPlacedLayout {
  TForm* Form = nullptr;
  int PageWidth = DesignWidth, PageHeight = DesignHeight;
  int Width = 0, Height = 0;
  int Left = 0, Top = 0;
};
TPlacedLayout Layout;

void MoveControls(TForm* form, int right, int down) {
  if (right == 0 && down == 0) return;
  for (TControl* control : form->Controls) {
    control->Left = control->Left + right;
    control->Top = control->Top + down;
  }
}

}  // namespace

void AdaptToScreen(TForm* form) {
  const int width = form->ClientWidth, height = form->ClientHeight;
  const TAdaptation plan =
      PlanAdaptation(Screen->WorkAreaWidth, Screen->WorkAreaHeight, Screen->PixelsPerInch,
                     form->Width(), form->Height(), form->Font.Height);
  if (plan.Scales) {
    form->Scaled = true;
    form->SetHeight(plan.OuterHeight);
    form->SetWidth(plan.OuterWidth);
    form->ScaleBy(plan.M, plan.D);
  }
  if (plan.ScalesFonts) {
    for (auto it = form->Controls.rbegin(); it != form->Controls.rend(); ++it) {
      (*it)->ParentFont = false;  // a button gets a font of its own here
      (*it)->Font.Height = (*it)->Font.Height * plan.FontFactor;
    }
  }
  // The client size itself is scaled twice (the restored window's size, which a maximised window
  // never shows); the layout is scaled once.
  Layout = {form,
            plan.PageWidth,
            plan.PageHeight,
            plan.Scales ? MulDiv(width, plan.M, plan.D) : width,
            plan.Scales ? MulDiv(height, plan.M, plan.D) : height,
            0,
            0};
}

void FitToClientArea(TForm* form) {
  // Before the window is shown its size is nobody's choice yet.
  if (Layout.Form != form || !form->Showing()) return;
  const int width = form->ShownClientWidth();
  const int height = form->ShownClientHeight();
  if (width <= 0 || height <= 0) return;
  // Smaller where the desktop leaves less than the screen's free area promised: a tall title
  // bar, or a panel the window system does not report.
  const TScale fit = FitIntoClientArea(width, height, Layout.Width, Layout.Height);
  if (fit.M != fit.D && form->WindowState == wsMaximized) {
    MoveControls(form, -Layout.Left, -Layout.Top);
    Layout.Left = Layout.Top = 0;
    form->ScaleBy(fit.M, fit.D);
    Layout.Width = MulDiv(Layout.Width, fit.M, fit.D);
    Layout.Height = MulDiv(Layout.Height, fit.M, fit.D);
    // Shrunk to the area, the layout no longer keeps a designed place: it stands centred.
    Layout.PageWidth = Layout.Width;
    Layout.PageHeight = Layout.Height;
  }
  const int left = CentredOffset(width, Layout.Width, Layout.PageWidth);
  const int top = CentredOffset(height, Layout.Height, Layout.PageHeight);
  MoveControls(form, left - Layout.Left, top - Layout.Top);
  Layout.Left = left;
  Layout.Top = top;
}
