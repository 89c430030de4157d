#pragma once
#include <string>

#include "edit/SetDocument.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/ItemList.h"
#include "platform/Label.h"

// Asks in which of Moodle's formats a set is to be saved, and says what the format cannot hold.
// «Сохранить…» answers mrOk; Text and Name are then the export and a name for its file.
class TExportForm : public TForm {
 public:
  // `set` names the set ("2.txt").
  TExportForm(const TQuestions& questions, const std::string& set);

  TComboBox* FormatChoice;
  TListBox* SaidList;
  TButton *SaveButton, *CancelButton;
  std::string Text, Name;

 private:
  void Export();

  const TQuestions& questions_;
  std::string set_;
};
