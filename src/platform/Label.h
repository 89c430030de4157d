#pragma once
#include <string>

#include "platform/Control.h"
#include "platform/InkBox.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A caption drawn from its top edge, aligned, wrapped where asked and cut off at the edges.
// "&" marks an access key. A transparent label draws only its text over what lies beneath.
// Screen readers read its caption as shown.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm* form);

  TProperty<std::string> Caption{this};
  TProperty<TColor> Color{this, clBackground};
  TProperty<TAlignment> Alignment{this, taLeftJustify};
  TProperty<bool> WordWrap{this, false};
  TProperty<bool> Transparent{this, true};
  // Fits the label to its caption; a right-aligned label keeps its right edge.
  TProperty<bool> AutoSize{this, false};
  // Takes the keyboard focus by Tab, showing a frame then; a screen reader speaks its accessible
  // name whenever it has the focus or its name changes while it has it.
  TProperty<bool> TabStop{this, false};

  // What a screen reader says for it: the accessible name, else the caption as shown.
  std::string SpokenName() const;
  // Whether a press on it does anything: it takes presses, is shown and has a caption.
  bool Pressable() const;
  // Does what a mouse press on it does, where it is pressable.
  void Press();
  bool TakesFocus() const override { return TabStop && Visible && Enabled; }
  // The box around the pixels a caption would colour in this label, in the label's own pixels,
  // before its edges cut them off: painted as the label paints. For a caption with a word wider
  // than the label, the box its lines take. Empty for a caption that shows nothing.
  TInkBox InkBounds(const std::string& caption) const;
  // Whether the label's font has a letter for the character, so that it shows as itself.
  bool CanShow(char32_t character) const;
  // The family the label's font resolves to on this system.
  std::string FontFamily() const;

 protected:
  void Sync() override;
};
