/*
 * Lays out the import window and keeps its controls in step with the preview it was given. The
 * constructor creates the controls, copies each question's starting answers into picks_ and
 * rights_, chooses a question and calls ShowState. From then on the handlers put the author's
 * choice into preview_ or question_ and call ShowState again, which redraws the window from
 * preview_, picks_ and rights_. Those two vectors run parallel to the imported questions, so
 * question_ indexes all three.
 */
#include "edit/ImportForm.h"

#include <algorithm>

#include "check/Shown.h"
#include "core/AccessKey.h"
#include "platform/Dialogs.h"

namespace {

constexpr int kClientWidth = 780;
constexpr int kClientHeight = 548;
// Entry i captions the box for answer i and matches item i of RightChoice, so the order has to
// stay a to d.
const char* const kAnswerNames[] = {"Ответ a", "Ответ b", "Ответ c", "Ответ d"};

}  // namespace

TImportForm::TImportForm(TImportPreview& preview, const std::string& source) : preview_(preview) {
  Caption = "Взять вопросы — " + ShownName(source);
  ClientWidth = kClientWidth;
  ClientHeight = kClientHeight;
  Position = poScreenCenter;
  BorderStyle = bsSingle;
  BorderIcons = biSystemMenu;
  Color = RGB(240, 240, 240);
  Font.Set("Arial", -13, false, clWindowText);
  AccessibleDescription = "Что будет взято из " + ShownName(source) + ", прежде чем взять";

  SummaryLabel = new TLabel(this);
  SummaryLabel->SetBounds(8, 8, 764, 36);
  SummaryLabel->WordWrap = true;
  SummaryLabel->Font.Assign(Font);

  NewCaption(8, 50, 360, "Вопросы файла");
  QuestionList = new TListBox(this);
  QuestionList->SetBounds(8, 68, 360, 430);
  QuestionList->AccessibleName = "Вопросы файла";
  QuestionList->OnChange = [this] { ChooseQuestion(QuestionList->ItemIndex); };

  NewCaption(380, 50, 120, "Набор");
  SetChoice = NewChoice(380, 68, 120, "Набор");
  std::vector<std::string> sets;
  // Item 0 is "1.txt". The item's index goes to the preview and comes back from it unchanged, so
  // sets are counted from 0 there.
  for (int n = 1; n <= kSetCount; ++n) sets.push_back(std::to_string(n) + ".txt");
  SetChoice->Items = sets;
  NewCaption(508, 50, 264, "Куда");
  WhereChoice = NewChoice(508, 68, 264, "Куда");
  WhereChoice->Items = {"после последнего вопроса", "с первого вопроса, вместо тех, что там"};
  // Both boxes share this handler because the preview takes set and place together: changing one
  // sends the other as it stands. Index 1 must remain the item that replaces from the first
  // question; any other index means after the last.
  const auto destination = [this] {
    preview_.SetDestination(SetChoice->ItemIndex, WhereChoice->ItemIndex == 1
                                                      ? TImportWhere::FromFirst
                                                      : TImportWhere::AfterLast);
    ShowState();
  };
  SetChoice->OnChange = destination;
  WhereChoice->OnChange = destination;

  NewCaption(380, 102, 392, "Вопрос");
  QuestionText = new TLabel(this);
  QuestionText->SetBounds(380, 120, 392, 50);
  QuestionText->WordWrap = true;
  QuestionText->Font.Assign(Font);
  QuestionText->Font.Bold = true;
  DestinationLabel = new TLabel(this);
  DestinationLabel->SetBounds(380, 172, 392, 34);
  DestinationLabel->WordWrap = true;
  DestinationLabel->Font.Assign(Font);
  // Rows are 32 pixels apart, so the last box starts at 306 and ends at 332, just above the row
  // for the right answer at 342. The handlers need no row number, since Picked reads all four
  // boxes again.
  for (int i = 0; i < 4; ++i) {
    NewCaption(380, 214 + i * 32, 96, kAnswerNames[i]);
    TComboBox* choice = NewChoice(480, 210 + i * 32, 292, kAnswerNames[i]);
    choice->OnChange = [this] { Picked(); };
    AnswerChoices[static_cast<std::size_t>(i)] = choice;
  }
  NewCaption(380, 346, 96, "Верный ответ");
  RightChoice = NewChoice(480, 342, 120, "Верный ответ");
  RightChoice->Items = {"a", "b", "c", "d"};
  RightChoice->OnChange = [this] { Picked(); };
  NewCaption(380, 374, 392, "Замечания");
  SaidList = new TListBox(this);
  SaidList->SetBounds(380, 392, 392, 106);
  SaidList->AccessibleName = "Замечания";

  TakeButton = new TButton(this);
  TakeButton->SetBounds(580, 510, 92, 28);
  TakeButton->Caption = "Взять";
  TakeButton->Default = true;
  // Only this handler sets mrOk; it replaces nothing itself.
  TakeButton->OnClick = [this] {
    ModalResult = mrOk;
    Close();
  };
  CancelButton = new TButton(this);
  CancelButton->SetBounds(680, 510, 92, 28);
  CancelButton->Caption = "Отмена";
  CancelButton->Cancel = true;
  CancelButton->OnClick = [this] { Close(); };

  // Each question's answers as the file gives them, the first four kept; the right one among
  // those where the file marks one.
  for (const TImportedQuestion& question : preview_.Import().Questions) {
    // A place that stays -1 is empty: two answers give {0, 1, -1, -1}, six give {0, 1, 2, 3}.
    std::array<int, 4> keep{-1, -1, -1, -1};
    const int count = std::min<int>(4, static_cast<int>(question.Answers.size()));
    for (int i = 0; i < count; ++i) keep[static_cast<std::size_t>(i)] = i;
    // Counted from 1, with 0 for none. RightOnes counts from 0, so a lone 2 becomes 3. Several
    // marks, or one on an answer past the four kept, leave 0 and the author has to choose.
    int right = 0;
    if (question.Taken()) {
      right = question.Question.Right;
    } else if (question.RightOnes.size() == 1 && question.RightOnes.front() < count) {
      right = question.RightOnes.front() + 1;
    }
    picks_.push_back(keep);
    rights_.push_back(right);
  }
  SetChoice->ItemIndex = preview_.Set();
  WhereChoice->ItemIndex = preview_.Where() == TImportWhere::FromFirst ? 1 : 0;
  // The first question left out, where one is: it wants the author's choice.
  const auto& questions = preview_.Import().Questions;
  const auto first = std::find_if(questions.begin(), questions.end(),
                                  [](const TImportedQuestion& q) { return !q.Taken(); });
  // Falls back to 0 when every question is taken, and also when there are none; ShowState then
  // returns before it indexes anything.
  question_ = first == questions.end() ? 0 : static_cast<int>(first - questions.begin());
  ShowState();
}

TLabel* TImportForm::NewCaption(int left, int top, int width, const char* caption) {
  auto* label = new TLabel(this);
  label->SetBounds(left, top, width, 18);
  label->Font.Assign(Font);
  label->Caption = caption;
  return label;
}

// The box comes back without items or handler, which the constructor adds. The accessible name
// repeats the caption beside it, as that caption is a separate label.
TComboBox* TImportForm::NewChoice(int left, int top, int width, const char* name) {
  auto* choice = new TComboBox(this);
  choice->SetBounds(left, top, width, 26);
  choice->AccessibleName = name;
  return choice;
}

// An index outside picks_, such as -1 when nothing is selected, leaves the shown question as it
// is.
void TImportForm::ChooseQuestion(int question) {
  if (question < 0 || question >= static_cast<int>(picks_.size())) return;
  question_ = question;
  ShowState();
}

void TImportForm::Picked() {
  // ShowState sets these same boxes one by one. A change handled in the middle of that would read
  // boxes still showing the previous question and store them for the new one.
  if (showing_) return;
  auto& keep = picks_[static_cast<std::size_t>(question_)];
  // Item 0 is the empty entry, so item 3 means answer 2 and item 0 means -1.
  for (std::size_t i = 0; i < keep.size(); ++i) keep[i] = AnswerChoices[i]->ItemIndex - 1;
  // This box has no empty entry: no selection is -1 and becomes 0, while "c" is item 2 and becomes
  // 3.
  rights_[static_cast<std::size_t>(question_)] = RightChoice->ItemIndex + 1;
  // A choice that makes no question of this game (an answer twice, no right one) waits for the
  // next; what is said of the question tells what is missing.
  preview_.Keep(question_, keep, rights_[static_cast<std::size_t>(question_)]);
  ShowState();
}

void TImportForm::ShowState() {
  // Has to be cleared on both ways out; left set, it would make Picked ignore every later choice.
  showing_ = true;
  SummaryLabel->Caption = LiteralCaption(preview_.Summary());
  const int count = static_cast<int>(picks_.size());
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(preview_.Item(i));
  QuestionList->Items = items;
  QuestionList->ItemIndex = count > 0 ? question_ : -1;
  // Follows the latest choice, so the button goes grey again once no question would be placed.
  TakeButton->Enabled = preview_.Placing().Placed > 0;
  if (count == 0) {
    showing_ = false;
    return;
  }
  const TImportedQuestion& question =
      preview_.Import().Questions[static_cast<std::size_t>(question_)];
  QuestionText->Caption = LiteralCaption(Visible(question.Text));
  DestinationLabel->Caption = LiteralCaption(preview_.Destination(question_));
  // The leading empty entry shifts answer i to item i + 1. All of the file's answers are listed,
  // so a fifth can replace one of the four kept at the start.
  std::vector<std::string> answers{"(пусто)"};
  for (std::size_t i = 0; i < question.Answers.size(); ++i) {
    // Looks at the file's own marks, not at rights_, so the author still sees what the file said
    // after choosing another answer.
    const bool right =
        std::count(question.RightOnes.begin(), question.RightOnes.end(), static_cast<int>(i)) > 0;
    answers.push_back(std::to_string(i + 1) + ") " + Visible(question.Answers[i]) +
                      (right ? " — отмечен верным" : ""));
  }
  const auto& keep = picks_[static_cast<std::size_t>(question_)];
  for (std::size_t i = 0; i < keep.size(); ++i) {
    // Items go in before the index, which refers to the new list. Adding 1 undoes the subtraction
    // in Picked.
    AnswerChoices[i]->Items = answers;
    AnswerChoices[i]->ItemIndex = keep[i] + 1;
  }
  // A stored 0 becomes -1, which shows no selection.
  RightChoice->ItemIndex = rights_[static_cast<std::size_t>(question_)] - 1;
  SaidList->Items = preview_.Said(question_);
  showing_ = false;
}
