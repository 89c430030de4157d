#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Control.h"

// A control that offers a list of texts and has one of them chosen (or none, -1). The program
// sets Items and ItemIndex; the user's choice is reported through OnChange.
class TItemList : public TControl {
 public:
  TProperty<std::vector<std::string>> Items{this};
  TProperty<int> ItemIndex{this, -1};
  std::function<void()> OnChange;

  // What the back end reports: the user chose this item.
  void Chosen(int index);
  bool TakesFocus() const override { return Visible && Enabled; }

 protected:
  explicit TItemList(TForm* form) : TControl(form) {}
};

// The system's list, all its items in view (scrolled where they are more than fit), one chosen.
// The arrows, Home and End move the choice.
class TListBox : public TItemList {
 public:
  explicit TListBox(TForm* form);
};

// The system's drop-down list: a choice of one among a few.
class TComboBox : public TItemList {
 public:
  explicit TComboBox(TForm* form);
};
