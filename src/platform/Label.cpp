/*
 * Measuring and glyph questions go to the label's driver, while presses run the handler guarded.
 */
#include "platform/Label.h"

#include "core/AccessKey.h"
#include "platform/Driver.h"
#include "platform/Guard.h"

TLabel::TLabel(TForm* form) : TControl(form) {
  Font.Color = clBlack;
  Attach(MakeDriver(*this));
}

void TLabel::Sync() {
  if (AutoSize) {
    const TControlDriver::TExtent fit = Driver().CaptionExtent();
    // Must run before Width changes: Left 100, Width 50 and a fit of 30 give Left 120, so the
    // right edge stays at 150.
    if (Alignment == taRightJustify) Left = Left + Width - fit.Width;
    Width = fit.Width;
    Height = fit.Height;
  }
  TControl::Sync();
}

std::string TLabel::SpokenName() const {
  return AccessibleName.Get().empty() ? WithoutAccessKeys(Caption.Get()) : AccessibleName.Get();
}

bool TLabel::Pressable() const {
  return OnMouseDown && Visible && Enabled && !Caption.Get().empty();
}

void TLabel::Press() {
  if (Pressable()) RunGuarded(OnMouseDown);
}

TInkBox TLabel::InkBounds(const std::string& caption) const {
  return Driver().InkBounds(caption);
}

bool TLabel::CanShow(char32_t character) const {
  // ASCII counts as shown without asking the driver.
  return character < 0x80 || Driver().CanShow(character);
}

std::string TLabel::FontFamily() const {
  return Driver().FontFamily();
}
