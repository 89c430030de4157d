#pragma once
#include <functional>
#include <string>

#include "platform/Control.h"

// A field the user types one line of text into: the system's own control, so that its input
// methods, clipboard, selection and undo are those of every other field on that system. Where
// WordWrap is set, a text longer than the field goes on in the next rows; a line break typed or
// pasted becomes a blank, for a text is one line. Letters typed into it never reach the
// window's keys.
class TEdit : public TControl {
 public:
  explicit TEdit(TForm* form);

  TProperty<std::string> Text{this};
  TProperty<bool> WordWrap{this, false};
  TProperty<bool> ReadOnly{this, false};
  // The user changed the text (not the program).
  std::function<void()> OnChange;

  // What the back end reports: the text as the user left it.
  void Typed(const std::string& text);
  bool TakesFocus() const override { return Visible && Enabled; }
  bool TakesTyping() const override { return true; }

 protected:
  void Sync() override;

 private:
  bool madeWrapping_ = false;  // what the driver was made for
};

// The text with each line break (CR LF, LF, CR) made a blank.
std::string OneLine(const std::string& text);
