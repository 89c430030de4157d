#include "platform/Edit.h"

#include "platform/Driver.h"
#include "platform/Guard.h"

TEdit::TEdit(TForm* form) : TControl(form) {
  ParentFont = true;
  Attach(MakeDriver(*this));
}

void TEdit::Sync() {
  // A wrapping field is another control than a one-line one on some systems: a field whose
  // WordWrap changed gets a driver of the other kind.
  if (WordWrap != madeWrapping_) {
    madeWrapping_ = WordWrap;
    Attach(MakeDriver(*this));
  }
  // A text from the program is one line too: the field never shows a break the file cannot keep.
  const std::string line = OneLine(Text);
  if (line != Text.Get()) Text = line;
  TControl::Sync();
}

void TEdit::Typed(const std::string& text) {
  const std::string line = OneLine(text);
  if (line == Text.Get()) return;
  Text = line;
  RunGuarded(OnChange);
}

std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += c == '\r' || c == '\n' ? ' ' : c;
  }
  return line;
}
