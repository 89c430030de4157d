/*
 * Builds the two list controls on their drivers and takes in the user's choice.
 */
#include "platform/ItemList.h"

#include "platform/Driver.h"
#include "platform/Guard.h"

void TItemList::Chosen(int index) {
  // Repeating the current choice is dropped, so OnChange runs only on a change.
  if (index < -1 || index >= static_cast<int>(Items.Get().size()) || index == ItemIndex) return;
  // Set before OnChange, so that the handler reads the new choice.
  ItemIndex = index;
  RunGuarded(OnChange);
}

TListBox::TListBox(TForm* form) : TItemList(form) {
  ParentFont = true;
  Attach(MakeDriver(*this));
}

TComboBox::TComboBox(TForm* form) : TItemList(form) {
  ParentFont = true;
  Attach(MakeDriver(*this));
}
