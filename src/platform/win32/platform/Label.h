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
  ~TLabel() override;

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

  // Whether a press on it does anything: it takes presses, is shown and has a caption.
  bool Pressable() const;
  // Does what a mouse press on it does, where it is pressable.
  void Press();

  // The box around the pixels a caption would colour in this label, in the label's own pixels,
  // before its edges cut them off: drawn as the label draws it. Empty for a caption that shows
  // nothing.
  TInkBox InkBounds(const std::string& caption) const;

  bool TakesFocus() const override { return TabStop && Visible && Enabled; }
  HWND__* Window() const override { return speaker_; }
  void Paint(HDC__* dc) override;
  void MouseDown() override;

 protected:
  void Sync() override;

 private:
  unsigned TextFormat() const;
  // Brings the stand-in in line: a push button for a label that takes presses, so that a screen
  // reader can press it, else static text.
  void SyncSpeaker();
  // A child window that carries the label's name and place to screen readers. It never paints
  // or takes a click: the form does both for the label.
  HWND__* speaker_ = nullptr;
  bool speakerPresses_ = false;
};
