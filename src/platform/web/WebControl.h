#pragma once
#include <string>

#include "platform/Colors.h"
#include "platform/Control.h"
#include "platform/Driver.h"
#include "platform/Font.h"

// A control's element in the page, which shows it and brings the player's presses to it.
class TWebControl : public TControlDriver {
 public:
  TWebControl(TControl& control, int kind);
  ~TWebControl() override;
  TWebControl(const TWebControl&) = delete;
  TWebControl& operator=(const TWebControl&) = delete;

  int Id() const { return id_; }
  TControl& Control() const { return control_; }

  // Place, visibility, the enabled state and the cursor, then what the kind of control adds.
  void Sync() override;
  // The page paints what changed at its next turn, which every sleep and wait gives it.
  void Repaint() override {}
  void SetFocus() override;
  bool Focused() const override;
  // The user changed what the element holds (a field's text, a list's choice): the control takes
  // what it shows now.
  virtual void TakeChange() {}

 protected:
  virtual void SyncLook() {}

 private:
  TControl& control_;
  int id_;
};

TWebControl& WebControlOf(const TControl& control);
// The control whose element has this id; nullptr for none.
TControl* ControlWithId(int id);

// How a colour is written in the page; system colours take the values the Linux game gives them.
std::string CssColor(TColor color);
