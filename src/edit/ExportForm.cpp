/*
 * Exports one set for Moodle and shows what the format leaves out before the author saves. The
 * constructor builds the controls and runs Export() once; each change of format runs it again, so
 * Text, Name, the notes and the save button match the format shown. No file is written here.
 */
#include "edit/ExportForm.h"

#include "check/Shown.h"
#include "edit/Import.h"

// The questions are held by reference and must outlive the window; the set's name is copied.
TExportForm::TExportForm(const TQuestions& questions, const std::string& set)
    : questions_(questions), set_(set) {
  Caption = "Набор " + set + " для Moodle";
  ClientWidth = 460;
  ClientHeight = 236;
  Position = poScreenCenter;
  BorderStyle = bsSingle;
  BorderIcons = biSystemMenu;
  Color = RGB(240, 240, 240);
  Font.Set("Arial", -13, false, clWindowText);
  AccessibleDescription = "Сохранить набор " + set + " в формате Moodle: Aiken или GIFT";

  auto* caption = new TLabel(this);
  caption->SetBounds(8, 8, 444, 18);
  caption->Font.Assign(Font);
  caption->Caption = "Формат";
  FormatChoice = new TComboBox(this);
  FormatChoice->SetBounds(8, 26, 444, 26);
  FormatChoice->AccessibleName = "Формат";
  FormatChoice->Items = {"GIFT: вопросы и верный ответ, любой текст",
                         "Aiken: только вопросы, которые этот формат может записать"};
  FormatChoice->ItemIndex = 0;
  FormatChoice->OnChange = [this] { Export(); };
  auto* said = new TLabel(this);
  said->SetBounds(8, 60, 444, 18);
  said->Font.Assign(Font);
  said->Caption = "Замечания";
  SaidList = new TListBox(this);
  SaidList->SetBounds(8, 78, 444, 110);
  SaidList->AccessibleName = "Замечания";

  SaveButton = new TButton(this);
  SaveButton->SetBounds(260, 198, 92, 28);
  SaveButton->Caption = "Сохранить…";
  SaveButton->Default = true;
  SaveButton->OnClick = [this] {
    ModalResult = mrOk;
    Close();
  };
  CancelButton = new TButton(this);
  CancelButton->SetBounds(360, 198, 92, 28);
  CancelButton->Caption = "Отмена";
  CancelButton->Cancel = true;
  CancelButton->OnClick = [this] { Close(); };
  // Comes last: it reads FormatChoice and fills SaidList and SaveButton, which must exist by now.
  Export();
}

void TExportForm::Export() {
  // Tied to the order of Items: index 1 is Aiken, and any other index, even no choice, gives GIFT.
  const bool gift = FormatChoice->ItemIndex != 1;
  const TExport exported = gift ? ExportGift(questions_) : ExportAiken(questions_);
  Text = exported.Text;
  // "2.txt" becomes "2.gift" or "2-aiken.txt": Moodle takes either name.
  const std::string stem = set_.substr(0, set_.rfind('.'));
  Name = gift ? stem + ".gift" : stem + "-aiken.txt";
  std::vector<std::string> said = exported.Notes;
  if (said.empty()) said.push_back("все вопросы набора будут записаны");
  SaidList->Items = said;
  // When every question was left out, Text is empty and only the notes remain, so saving is
  // barred.
  SaveButton->Enabled = !Text.empty();
}
