#pragma once
#include <array>
#include <string>
#include <vector>

#include "edit/ImportPreview.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/ItemList.h"
#include "platform/Label.h"

// The window that shows what an import will do before anything is replaced: the file's
// questions, each with its answers, the right one, where it goes and what is said of it; where
// they go; the answers of a question left out, for the author to choose. «Взять» answers mrOk.
class TImportForm : public TForm {
 public:
  // `source` names what is imported: the file's name, or "вставленный текст".
  TImportForm(TImportPreview& preview, const std::string& source);

  TLabel* SummaryLabel;
  TListBox* QuestionList;
  TComboBox *SetChoice, *WhereChoice;
  TLabel *QuestionText, *DestinationLabel;
  std::array<TComboBox*, 4> AnswerChoices{};
  TComboBox* RightChoice;
  TListBox* SaidList;
  TButton *TakeButton, *CancelButton;

  void ChooseQuestion(int question);

 private:
  TLabel* NewCaption(int left, int top, int width, const char* caption);
  TComboBox* NewChoice(int left, int top, int width, const char* name);
  // The author changed an answer or the right one of the chosen question.
  void Picked();
  void ShowState();

  TImportPreview& preview_;
  int question_ = 0;
  // For each of the file's questions: which of its answers stand as a..d (-1: empty), and which
  // of those is right (1..4; 0: none chosen).
  std::vector<std::array<int, 4>> picks_;
  std::vector<int> rights_;
  bool showing_ = false;
};
