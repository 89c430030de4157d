/*
 * Builds the editor's window and keeps it in step with the one folder of sets that is open. The
 * folder, the chosen set and the chosen question are the shared state. An edit first records the
 * state for undo, then changes the questions, then calls Changed, which works out the findings of
 * all sets and redraws the lists, the fields, the preview and the buttons. Filling the fields
 * raises a flag, so that it is not taken for typing. Imports come in from a file, a drop or the
 * clipboard and pass through a preview window before they touch the sets, and nothing reaches the
 * sets' files until they are saved.
 */
#include "edit/EditorForm.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "check/FileText.h"
#include "check/Shown.h"
#include "core/AccessKey.h"
#include "core/Ladder.h"
#include "core/TextEncoding.h"
#include "edit/ExportForm.h"
#include "edit/ImportForm.h"
#include "edit/ImportPreview.h"
#include "edit/SetWriting.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Random.h"

namespace {

constexpr int kClientWidth = 1010;
// The layout is in fixed pixels and nearly fills this area: the right column ends at 612 + 397 =
// 1009 of 1010, and its list at 352 + 260 = 612 of 620.
constexpr int kClientHeight = 620;
// The part of the game's 800 x 600 main window that the preview shows: the question frame and
// the four answer frames.
constexpr int kGameLeft = 203, kGameTop = 150, kGameWidth = 397, kGameHeight = 300;
const char* const kAnswerNames[] = {"Ответ a", "Ответ b", "Ответ c", "Ответ d"};
const char* const kRightNames[] = {"a", "b", "c", "d"};
// What stands in the question list of a question whose first words are longer.
constexpr std::size_t kListWords = 40;

// The first characters of a text, whole characters only.
std::string FirstWords(const std::string& text) {
  // Counted in code points, since a Cyrillic letter takes two bytes in UTF-8 and a cut by bytes
  // could split one. A text of 40 characters stays whole; one of 41 shows 40 and the ellipsis.
  const std::u32string all = CodePoints(text);
  std::string shown;
  for (std::size_t i = 0; i < all.size() && i < kListWords; ++i) AppendUtf8(shown, all[i]);
  if (all.size() > kListWords) shown += "…";
  return shown;
}

// The space after the sign is part of the mark, so callers put it straight before their text; a
// note gets no mark at all.
const char* MarkOf(TSeverity severity) {
  // Signs every system font has, Windows' own included.
  return severity == TSeverity::Error ? "× " : severity == TSeverity::Warning ? "! " : "";
}

// The merge key of typing: the same while the typing stays in one field of one question, another
// as soon as the set, the question or the field differs. The colons keep neighbouring numbers from
// running together.
std::string FieldKey(int set, int question, TField field) {
  return std::to_string(set) + ":" + std::to_string(question) + ":" +
         std::to_string(static_cast<int>(field));
}

}  // namespace

// Form1, the game's main window, must exist by now, with its labels and frames in place, since
// MakePreview copies them. The form's own font has to be set before the first caption is made,
// because captions and marks copy it.
TEditorForm::TEditorForm(TEditorHost& host) : host_(host), gauge_(host.Gauge()) {
  Caption = "Редактор наборов";
  ClientWidth = kClientWidth;
  ClientHeight = kClientHeight;
  Position = poScreenCenter;
  Color = RGB(240, 240, 240);
  // Arial, which the game's texts are in and every system has (Liberation Sans on Linux).
  Font.Set("Arial", -13, false, clWindowText);
  AccessibleDescription = "Редактор наборов вопросов Сотнелова";

  // The left column: the sets and the questions, and what is done to them.
  NewCaption(8, 8, 220, "Набор");
  SetChoice = new TComboBox(this);
  SetChoice->SetBounds(8, 26, 220, 26);
  SetChoice->AccessibleName = "Набор";
  SetChoice->OnChange = [this] { ChooseSet(SetChoice->ItemIndex); };
  NewCaption(8, 60, 220, "Вопросы");
  QuestionList = new TListBox(this);
  QuestionList->SetBounds(8, 78, 220, 330);
  QuestionList->AccessibleName = "Вопросы";
  QuestionList->OnChange = [this] { ChooseQuestion(QuestionList->ItemIndex); };
  AddButton = NewButton(8, 414, 108, "Добавить");
  AddButton->OnClick = [this] { AddQuestion(); };
  CopyButton = NewButton(120, 414, 108, "Копия");
  CopyButton->OnClick = [this] { CopyQuestion(); };
  UpButton = NewButton(8, 444, 108, "Выше");
  UpButton->OnClick = [this] { MoveQuestion(-1); };
  DownButton = NewButton(120, 444, 108, "Ниже");
  DownButton->OnClick = [this] { MoveQuestion(1); };
  ShuffleButton = NewButton(8, 474, 108, "Перемешать");
  ShuffleButton->OnClick = [this] { ShuffleAnswers(); };
  DeleteButton = NewButton(120, 474, 108, "Удалить");
  DeleteButton->OnClick = [this] { DeleteQuestion(); };
  UndoButton = NewButton(8, 504, 108, "Отменить");
  UndoButton->OnClick = [this] { Undo(); };
  RedoButton = NewButton(120, 504, 108, "Вернуть");
  RedoButton->OnClick = [this] { Redo(); };
  ImportButton = NewButton(8, 534, 108, "Взять вопросы…");
  ImportButton->OnClick = [this] { AskAndImport(); };
  ExportButton = NewButton(120, 534, 108, "Для Moodle…");
  ExportButton->OnClick = [this] { ExportChosenSet(); };
  OpenButton = NewButton(8, 580, 72, "Открыть…");
  OpenButton->OnClick = [this] { AskAndOpen(); };
  SaveButton = NewButton(84, 580, 72, "Сохранить");
  SaveButton->OnClick = [this] { SaveAll(); };
  PlayButton = NewButton(160, 580, 68, "Играть");
  PlayButton->OnClick = [this] { Play(); };

  // The middle column: the chosen question's texts, each with what the checker says of it.
  NewCaption(240, 8, 360, "Вопрос");
  QuestionField = new TEdit(this);
  QuestionField->WordWrap = true;
  QuestionField->SetBounds(240, 26, 360, 64);
  QuestionField->AccessibleName = "Вопрос";
  QuestionField->OnChange = [this] { TextTyped(TField::Question); };
  QuestionMark = NewMark(240, 92, 360);
  for (int i = 0; i < 4; ++i) {
    // The rows start at 124, 202, 280 and 358; the last one's mark ends at 358 + 48 + 30 = 436,
    // just above the next caption at 438.
    const int top = 124 + i * 78;
    NewCaption(240, top, 360, kAnswerNames[i]);
    TEdit* field = new TEdit(this);
    field->WordWrap = true;
    field->SetBounds(240, top + 18, 360, 28);
    field->AccessibleName = kAnswerNames[i];
    // Counts on from AnswerA, so TField must keep the four answers side by side and in order. The
    // handler captures the value, not the loop's counter, and so each field keeps its own.
    const auto which = static_cast<TField>(static_cast<int>(TField::AnswerA) + i);
    field->OnChange = [this, which] { TextTyped(which); };
    AnswerFields[static_cast<std::size_t>(i)] = field;
    AnswerMarks[static_cast<std::size_t>(i)] = NewMark(240, top + 48, 360);
  }
  NewCaption(240, 438, 360, "Верный ответ");
  RightChoice = new TComboBox(this);
  RightChoice->SetBounds(240, 456, 120, 26);
  RightChoice->AccessibleName = "Верный ответ";
  RightChoice->Items = std::vector<std::string>(std::begin(kRightNames), std::end(kRightNames));
  RightChoice->OnChange = [this] {
    // Recorded before the change, so that undo brings the former answer back. The list counts from
    // 0 and Right from 1: choosing "c", item 2, stores 3.
    Record();
    Set().Questions[static_cast<std::size_t>(question_)].Right = RightChoice->ItemIndex + 1;
    Changed();
  };
  RightMark = NewMark(240, 484, 360);
  StatusLabel = NewCaption(240, 584, 360, "");
  StatusLabel->Height = 32;
  StatusLabel->WordWrap = true;

  // The right column: the question as the game shows it, and all the checker says of the set.
  NewCaption(612, 8, kGameWidth, "Как в игре");
  MakePreview(612, 26);
  NewCaption(612, 334, kGameWidth, "Замечания");
  FindingList = new TListBox(this);
  FindingList->SetBounds(612, 352, kGameWidth, 260);
  FindingList->AccessibleName = "Замечания";

  // A folder or a set file dropped on the window opens as the Open dialog's choice would.
  // A file of questions is taken into the folder open, which stays.
  OnDropFiles = [this](const std::vector<std::string>& paths) {
    // Only the first of the dropped paths is used. The question about unsaved sets comes after
    // TakeIfQuestions has declined, because only opening another folder would lose them; an import
    // into the open folder does not.
    if (!TakeIfQuestions(paths.front()) && ReadyToLeaveFolder()) OpenPath(paths.front());
  };
  PropertyChanged();

  std::vector<std::string> sets;
  // Plain names to stand in the list until a folder is opened; ShowSetChoice then puts the marks
  // and states beside them.
  for (int n = 1; n <= kSetCount; ++n) sets.push_back(std::to_string(n) + ".txt");
  SetChoice->Items = sets;
}

TEditorForm::~TEditorForm() = default;

TLabel* TEditorForm::NewCaption(int left, int top, int width, const char* caption) {
  auto* label = new TLabel(this);
  label->SetBounds(left, top, width, 18);
  label->Font.Assign(Font);
  label->Caption = caption;
  return label;
}

TButton* TEditorForm::NewButton(int left, int top, int width, const char* caption) {
  auto* button = new TButton(this);
  button->SetBounds(left, top, width, 26);
  button->Caption = caption;
  return button;
}

TLabel* TEditorForm::NewMark(int left, int top, int width) {
  auto* label = new TLabel(this);
  // Two lines of the finding; the whole of it is in «Замечания» and in what a screen reader says.
  label->SetBounds(left, top, width, 30);
  label->WordWrap = true;
  label->Font.Assign(Font);
  // Size and colour are set after Assign, which would otherwise put the form's own back.
  label->Font.Height = -12;
  label->Font.Color = RGB(160, 0, 0);
  return label;
}

void TEditorForm::MakePreview(int left, int top) {
  // The game's window behind the frames, and its question and answers as its own labels are
  // made: the same places, fonts, colours and wrapping, so the preview cuts where the game does.
  auto* back = new TShape(this);
  back->SetBounds(left, top, kGameWidth, kGameHeight);
  back->Brush.Color = Form1->Color;
  back->Pen.Color = Form1->Color;
  back->AccessibleName = "Как в игре";
  // Moves a place in the game's window to its place here: with left 612 and top 26 the offsets are
  // 409 and -124, so a frame at 203, 150 lands at 612, 26.
  const int dx = left - kGameLeft, dy = top - kGameTop;
  // The answer and question frames are the game's rounded shapes; its other controls are passed
  // over. The copies go to this form, so the list being walked does not change.
  for (const TControl* control : Form1->Controls) {
    const auto* shape = dynamic_cast<const TShape*>(control);
    if (!shape || shape->Shape != stRoundRect) continue;
    auto* copy = new TShape(this);
    copy->SetBounds(shape->Left + dx, shape->Top + dy, shape->Width, shape->Height);
    copy->Shape = stRoundRect;
    copy->Brush.Color = shape->Brush.Color.Get();
    copy->Pen.Color = shape->Pen.Color.Get();
    copy->Pen.Width = shape->Pen.Width.Get();
  }
  // Copies everything but the caption, which ShowPreview sets for the chosen question.
  const auto copyLabel = [&](const TLabel* label) {
    auto* copy = new TLabel(this);
    copy->SetBounds(label->Left + dx, label->Top + dy, label->Width, label->Height);
    copy->Font.Assign(label->Font);
    copy->Alignment = label->Alignment.Get();
    copy->WordWrap = label->WordWrap.Get();
    copy->Color = label->Color.Get();
    copy->Transparent = label->Transparent.Get();
    return copy;
  };
  PreviewQuestion = copyLabel(Form1->LabelQuestion);
  const TLabel* answers[] = {Form1->LabelAnswerA, Form1->LabelAnswerB, Form1->LabelAnswerC,
                             Form1->LabelAnswerD};
  for (int i = 0; i < 4; ++i) PreviewAnswers[static_cast<std::size_t>(i)] = copyLabel(answers[i]);
}

// True means the path was dealt with as a file of questions, even if the user then cancelled the
// import or was told it cannot be read. False leaves the path to the caller, to be opened as a
// folder or a set; a directory or a missing file comes back so.
bool TEditorForm::TakeIfQuestions(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path given = fs::u8path(path);
  if (!fs::is_regular_file(given, error)) return false;
  // A set file opens its folder; any other file of questions is taken into the folder open, or
  // into its own folder where none is. A set's name with another format's content is that
  // format's: the content decides.
  const std::string bytes = ReadFileBytes(path, kLargestQuestionFile + 1);
  const TImportFormat format = ImportQuestions(bytes).Format;
  const bool setName = !ChooseFolder(path).Folder.empty();
  // A 3.txt holding GIFT is imported, while a 3.txt holding a game's set or plain text is left to
  // be opened as a set.
  if (setName && format != TImportFormat::Aiken && format != TImportFormat::Gift &&
      format != TImportFormat::Spreadsheet) {
    return false;
  }
  // A folder has to be open before TakeQuestions, which lays the questions over its sets. A bare
  // name such as "q.csv" has an empty parent path, and the current directory stands in for it.
  if (folder_.Folder.empty()) {
    const fs::path folder = given.parent_path();
    OpenFolder(folder.empty() ? std::string(".") : folder.u8string(), 0);
  }
  TakeQuestions(given.filename().u8string(), bytes);
  return true;
}

// False only after a message has told the user why the path cannot be opened.
bool TEditorForm::OpenPath(const std::string& path) {
  if (TakeIfQuestions(path)) return true;
  const TFolderChoice choice = ChooseFolder(path);
  if (!choice.Problem.empty()) {
    MessageDlg(choice.Problem, mtError, mbOK, 0);
    return false;
  }
  OpenFolder(choice.Folder, choice.Set);
  return true;
}

// Drops whatever the open folder holds without asking; ReadyToLeaveFolder is what asks, and it has
// to come first.
void TEditorForm::OpenFolder(const std::string& folder, int set) {
  folder_ = OpenSetFolder(folder);
  Caption = "Редактор наборов — " + ShownName(folder);
  // ChooseSet does nothing for the set already chosen, so without this a new folder opened on the
  // same number would not be shown.
  set_ = -1;
  // The sets show at once; their findings, which measure every text, come right after.
  findings_ = {};
  // While this is set, Changed redraws everything but works out no findings and leaves
  // findingsDue_ alone.
  opening_ = true;
  ChooseSet(set);
  opening_ = false;
  findingsDue_ = true;
  MeasureSoon(0);
}

void TEditorForm::MeasureSoon(int set) {
  // One set's texts at a time, so that the window paints and takes keys in between; then the
  // findings of all, from what was measured.
  Application->Post([this, set, alive = std::weak_ptr<int>(alive_)] {
    if (alive.expired() || !findingsDue_) return;
    if (set == kSetCount) {
      Changed();
      return;
    }
    // The result is dropped, as the call is only there to get the texts measured; the findings
    // that are kept come from Changed after the last set.
    FindingsOfQuestions(folder_.Sets[static_cast<std::size_t>(set)].Questions, gauge_, nullptr, "");
    MeasureSoon(set + 1);
  });
}

bool TEditorForm::ReadyToLeaveFolder() {
  if (!folder_.AnyChanged()) return true;
  const int answer = MessageDlg("Сохранить изменённые наборы, прежде чем открыть другую папку?",
                                mtConfirmation, mbYes | mbNo | mbCancel, 0);
  // Yes is enough only if every changed set was saved. After a cancel, a failed save or a set the
  // user declined to write, the open folder stays.
  return answer == mrNo || (answer == mrYes && SaveAll());
}

void TEditorForm::AskAndOpen() {
  if (!ReadyToLeaveFolder()) return;
  const std::string folder = host_.AskForFolder(folder_.Folder);
  if (!folder.empty()) OpenPath(folder);
}

void TEditorForm::AskAndImport() {
  // The host may hand over the file after this method has returned, so the form's life is checked
  // again before the questions are taken.
  host_.AskForQuestions(folder_.Folder, [this, alive = std::weak_ptr<int>(alive_)](
                                            const std::string& name, const std::string& bytes) {
    if (!alive.expired()) TakeQuestions(name, bytes);
  });
}

void TEditorForm::ExportChosenSet() {
  TExportForm window(Set().Questions, std::to_string(set_ + 1) + ".txt");
  // Points at a local window and is cleared as soon as the dialog ends, so it is null whenever no
  // export is being shown.
  ExportWindow = &window;
  const int answer = window.ShowModal();
  ExportWindow = nullptr;
  if (answer == mrOk) {
    namespace fs = std::filesystem;
    host_.SaveExport((fs::u8path(folder_.Folder) / fs::u8path(window.Name)).u8string(),
                     window.Text);
  }
}

// The common way in for files, drops and pasted text. The folder's sets stay untouched until the
// import window is closed with OK.
void TEditorForm::TakeQuestions(const std::string& name, const std::string& bytes) {
  if (bytes.size() > kLargestQuestionFile) {
    MessageDlg(ShownName(name) + ": файл больше 16 МБ — это не список вопросов", mtError, mbOK, 0);
    return;
  }
  TImport import = QuestionsToTake(bytes);
  if (!import.Problem.empty()) {
    MessageDlg(ShownName(name) + ": " + import.Problem, mtError, mbOK, 0);
    return;
  }
  // Copies of the sets as they stand in the editor, unsaved edits included, so the preview can lay
  // the questions out without changing the originals.
  TSetQuestions sets;
  for (int s = 0; s < kSetCount; ++s) {
    sets[static_cast<std::size_t>(s)] = folder_.Sets[static_cast<std::size_t>(s)].Questions;
  }
  TImportPreview preview(std::move(import), sets, set_, gauge_);
  TImportForm window(preview, name);
  ImportWindow = &window;
  const int answer = window.ShowModal();
  ImportWindow = nullptr;
  if (answer == mrOk) TakePlaced(preview.Placing());
}

void TEditorForm::TakePlaced(const TPlacing& placing) {
  int first = -1;
  for (int s = 0; s < kSetCount; ++s) {
    if (!placing.Touched[static_cast<std::size_t>(s)]) continue;
    TEditedSet& set = folder_.Sets[static_cast<std::size_t>(s)];
    // Each set's own undo takes the import back.
    set.History.Record({set.Questions, s == set_ ? question_ : 0}, "");
    set.Questions = placing.Sets[static_cast<std::size_t>(s)];
    if (first < 0) first = s;
  }
  // Nothing was placed: the sets, their histories and the selection stay as they are, and Places
  // is not looked into.
  if (first < 0) return;
  const int place = placing.Places.front()[1];
  // Before question_ is set, because ChooseSet puts it back to 0. It also writes its own status
  // line, which is why the count of questions taken is shown last.
  if (first != set_) {
    ChooseSet(first);
  }
  question_ = place;
  Changed();
  QuestionList->SetFocus();
  StatusLabel->Caption =
      "взято вопросов: " + std::to_string(placing.Placed) + "; на диск они попадут при сохранении";
}

void TEditorForm::ChooseSet(int set) {
  // Passes over -1 from a list with no choice, and the set already chosen, which would otherwise
  // lose its place in the question list.
  if (set < 0 || set >= kSetCount || set == set_) return;
  set_ = set;
  question_ = 0;
  Changed();
  const TEditedSet& chosen = Set();
  std::string status;
  // One message, the weightiest first: a file that cannot be read, then a set not on disk yet,
  // then the notes of reading. Of three notes the first is shown with "(и ещё 2)". With none of
  // these the line is emptied.
  if (!chosen.Read.Problem.empty()) {
    status = ShownName(chosen.Path) + ": " + chosen.Read.Problem;
  } else if (!chosen.OnDisk) {
    status = "набора " + std::to_string(set + 1) + ".txt ещё нет: он будет записан при сохранении";
  } else if (!chosen.Read.Notes.empty()) {
    status = "при чтении: " + chosen.Read.Notes.front();
    if (chosen.Read.Notes.size() > 1) {
      status += " (и ещё " + std::to_string(chosen.Read.Notes.size() - 1) + ")";
    }
  }
  StatusLabel->Caption = LiteralCaption(status);
}

// Only the selection moves, so this redraws the fields and buttons without Changed: no text
// differs and the findings still hold.
void TEditorForm::ChooseQuestion(int question) {
  if (question < 0 || question >= static_cast<int>(Set().Questions.size())) return;
  Set().History.Break();
  question_ = question;
  ShowQuestion();
  ShowFindings();
  UpdateButtons();
}

// Has to be called before the questions are altered, as it stores the present state as the one to
// go back to.
void TEditorForm::Record(const std::string& merge) {
  Set().History.Record(State(), merge);
}

void TEditorForm::TextTyped(TField field) {
  // ShowQuestion writes into these same fields; its writes must not be recorded as edits. An empty
  // set has no question to write to.
  if (showing_ || Set().Questions.empty()) return;
  Record(FieldKey(set_, question_, field));
  TQuestion& question = Set().Questions[static_cast<std::size_t>(question_)];
  if (field == TField::Question) {
    question.Text = QuestionField->Text;
  } else {
    const int i = static_cast<int>(field) - static_cast<int>(TField::AnswerA);
    question.Answers[static_cast<std::size_t>(i)] = AnswerFields[static_cast<std::size_t>(i)]->Text;
  }
  Changed();
}

// Every edit ends here. The order matters: findings first, since the lists show their marks, then
// the clamped selection, since the fields and the preview index the questions with it.
void TEditorForm::Changed() {
  // A folder's findings are worked out in set order, as the checker meets them, so that a
  // question asked in an earlier set is found in a later one.
  TQuestionsMet met;
  for (int s = 0; s < kSetCount && !opening_; ++s) {
    const TEditedSet& set = folder_.Sets[static_cast<std::size_t>(s)];
    // A set not written yet is no empty file: nothing is said of it until it has a question.
    const bool unwritten = !set.OnDisk && set.Questions.empty();
    // A set whose file could not be read gets no findings until it is edited, because its
    // questions here are not what the file holds.
    findings_[static_cast<std::size_t>(s)] =
        !unwritten && (set.Read.Problem.empty() || set.Changed())
            ? FindingsOfQuestions(set.Questions, gauge_, &met, std::to_string(s + 1) + ".txt")
            : TSetFindings{};
  }
  if (!opening_) findingsDue_ = false;
  // After the last of five questions is deleted, 4 becomes min(4, 3) = 3. In an empty set this
  // gives 0, which is no valid index there, so code that reads the chosen question checks for an
  // empty set first.
  question_ = std::min(question_, std::max(0, static_cast<int>(Set().Questions.size()) - 1));
  ShowSetChoice();
  ShowQuestionList();
  ShowQuestion();
  ShowFindings();
  UpdateButtons();
}

const TSetFindings& TEditorForm::FindingsOfChosenSet() const {
  return findings_[static_cast<std::size_t>(set_)];
}

void TEditorForm::ShowSetChoice() {
  std::vector<std::string> items;
  for (int s = 0; s < kSetCount; ++s) {
    const TEditedSet& set = folder_.Sets[static_cast<std::size_t>(s)];
    const TSetFindings& found = findings_[static_cast<std::size_t>(s)];
    TSeverity worst = TSeverity::Note;
    // The smaller value is the worse one, so TSeverity has to keep errors before warnings before
    // notes; ShowFindings relies on the same order.
    for (const TFinding& finding : found.Findings) worst = std::min(worst, finding.Severity);
    std::string item = MarkOf(worst) + std::to_string(s + 1) + ".txt";
    if (!set.OnDisk) item += " (новый)";
    if (set.Changed()) item += " — изменён";
    items.push_back(item);
  }
  SetChoice->Items = items;
  SetChoice->ItemIndex = set_;
}

void TEditorForm::ShowQuestionList() {
  const TQuestions& questions = Set().Questions;
  const TSetFindings& found = FindingsOfChosenSet();
  std::vector<std::string> items;
  for (int q = 0; q < static_cast<int>(questions.size()); ++q) {
    // While a folder is opening there are no findings yet and Worst is shorter than the list; such
    // questions go unmarked.
    const TSeverity worst = q < static_cast<int>(found.Worst.size())
                                ? found.Worst[static_cast<std::size_t>(q)]
                                : TSeverity::Note;
    std::string item = MarkOf(worst) + std::to_string(q + 1) + ". ";
    // Questions beyond the game's count have no prize to show.
    if (q < QuestionCount) item += std::string(PrizeCaption(q + 1)) + " — ";
    item += FirstWords(questions[static_cast<std::size_t>(q)].Text);
    items.push_back(item);
  }
  QuestionList->Items = items;
  QuestionList->ItemIndex = questions.empty() ? -1 : question_;
}

void TEditorForm::ShowQuestion() {
  // Raised until the last field is filled, so that TextTyped ignores the changes made here.
  showing_ = true;
  const TQuestions& questions = Set().Questions;
  const bool any = !questions.empty();
  // Stands in for the missing question of an empty set, so the same lines below both clear the
  // fields and disable them.
  const TQuestion empty;
  const TQuestion& question = any ? questions[static_cast<std::size_t>(question_)] : empty;
  QuestionField->Text = question.Text;
  QuestionField->Enabled = any;
  for (int i = 0; i < 4; ++i) {
    AnswerFields[static_cast<std::size_t>(i)]->Text = question.Answers[static_cast<std::size_t>(i)];
    AnswerFields[static_cast<std::size_t>(i)]->Enabled = any;
  }
  // Right counts from 1 and the list from 0; -1 leaves the list without a choice.
  RightChoice->ItemIndex = question.HasRightAnswer() ? question.Right - 1 : -1;
  RightChoice->Enabled = any;
  showing_ = false;
  ShowPreview();
}

void TEditorForm::ShowPreview() {
  const TQuestions& questions = Set().Questions;
  if (questions.empty()) {
    PreviewQuestion->Caption = "";
    for (TLabel* answer : PreviewAnswers) answer->Caption = "";
    return;
  }
  const TQuestion& question = questions[static_cast<std::size_t>(question_)];
  PreviewQuestion->Caption = question.Text;
  for (int i = 0; i < 4; ++i) {
    PreviewAnswers[static_cast<std::size_t>(i)]->Caption =
        std::string(kRightNames[i]) + ": " + question.Answers[static_cast<std::size_t>(i)];
  }
}

void TEditorForm::ShowFindings() {
  const TSetFindings& found = FindingsOfChosenSet();
  const std::string place = std::to_string(set_ + 1) + ".txt";
  std::vector<std::string> items;
  for (const TFinding& finding : found.Findings) items.push_back(FormatFinding(place, finding));
  if (items.empty()) items.push_back("замечаний нет");
  FindingList->Items = items;
  // Beside each field, the worst of what is said of it.
  std::array<const TFinding*, kRecordLines> worst{};
  for (const TFinding& finding : found.Findings) {
    // What is said of the file as a whole (its encoding, its line ends, how many questions it
    // has) stands only in the list.
    if (finding.Line < 1 || finding.WholeSet) continue;
    const TPlace at = PlaceOfLine(finding.Line);
    // The marks stand beside the chosen question's fields only; the list above already has the
    // findings of all the others.
    if (at.Question != question_) continue;
    const TFinding*& kept = worst[static_cast<std::size_t>(at.Field)];
    // Of two equally bad findings the first stays, as only a strictly worse one takes its place.
    if (!kept || finding.Severity < kept->Severity) kept = &finding;
  }
  // The field carries it as its description too, which a screen reader reads with its name.
  const auto show = [&](TLabel* mark, TControl* field, TField place) {
    const TFinding* finding = worst[static_cast<std::size_t>(place)];
    const std::string said =
        finding ? std::string(SeverityWord(finding->Severity)) + ": " + finding->Text : "";
    const std::string shown = finding ? MarkOf(finding->Severity) + said : said;
    // The mark may show only part of a long finding; the accessible name and the field's
    // description carry all of it.
    mark->Caption = LiteralCaption(shown);
    mark->AccessibleName = shown;
    field->AccessibleDescription = said;
  };
  show(QuestionMark, QuestionField, TField::Question);
  for (int i = 0; i < 4; ++i) {
    show(AnswerMarks[static_cast<std::size_t>(i)], AnswerFields[static_cast<std::size_t>(i)],
         static_cast<TField>(static_cast<int>(TField::AnswerA) + i));
  }
  // Findings on the right answer's line come under TField::Number.
  show(RightMark, RightChoice, TField::Number);
}

// Needed after a mere change of selection too, as the moves depend on the place: with five
// questions Down goes off at index 4. Keys do not pass through the buttons, so MoveQuestion, Undo
// and Redo check their limits themselves.
void TEditorForm::UpdateButtons() {
  const int count = static_cast<int>(Set().Questions.size());
  const bool any = count > 0;
  CopyButton->Enabled = any;
  DeleteButton->Enabled = any;
  ShuffleButton->Enabled = any;
  ExportButton->Enabled = any;
  UpButton->Enabled = any && question_ > 0;
  DownButton->Enabled = any && question_ < count - 1;
  UndoButton->Enabled = Set().History.CanUndo();
  RedoButton->Enabled = Set().History.CanRedo();
  SaveButton->Enabled = folder_.AnyChanged();
}

// Puts back the questions together with the question chosen at the time, so the user sees where
// the change was.
void TEditorForm::Restore(const THistory::TState& state) {
  Set().Questions = state.Questions;
  question_ = state.Chosen;
  Changed();
}

void TEditorForm::AddQuestion() {
  Record();
  TQuestions& questions = Set().Questions;
  // Right after the chosen question, or first in an empty set, where question_ is 0 but there is
  // nothing to follow.
  const int at = questions.empty() ? 0 : question_ + 1;
  questions.insert(questions.begin() + at, TQuestion{});
  question_ = at;
  Changed();
  QuestionField->SetFocus();
}

void TEditorForm::CopyQuestion() {
  TQuestions& questions = Set().Questions;
  if (questions.empty()) return;
  Record();
  const TQuestion copy = questions[static_cast<std::size_t>(question_)];
  questions.insert(questions.begin() + question_ + 1, copy);
  // The selection moves on to the copy, so what is typed next leaves the original alone.
  ++question_;
  Changed();
}

void TEditorForm::DeleteQuestion() {
  TQuestions& questions = Set().Questions;
  if (questions.empty()) return;
  Record();
  questions.erase(questions.begin() + question_);
  // question_ is left alone: the following question slides into its place, and after the last one
  // Changed steps back by one.
  Changed();
}

void TEditorForm::MoveQuestion(int by) {
  TQuestions& questions = Set().Questions;
  const int to = question_ + by;
  // Tested before Record, so that a move past either end leaves no undo step that changes nothing.
  // For the last of five questions, 4 + 1 = 5 is turned down.
  if (questions.empty() || to < 0 || to >= static_cast<int>(questions.size())) return;
  Record();
  std::swap(questions[static_cast<std::size_t>(question_)],
            questions[static_cast<std::size_t>(to)]);
  question_ = to;
  Changed();
}

void TEditorForm::ShuffleAnswers() {
  TQuestions& questions = Set().Questions;
  if (questions.empty()) return;
  Record();
  TQuestion& question = questions[static_cast<std::size_t>(question_)];
  std::array<int, 4> order{0, 1, 2, 3};
  // Every order but the one it has, so that a press always shows a change.
  do {
    // Swaps each place from the last down with a random one not after it, which makes all the
    // orders equally likely; the order left unchanged is then drawn again.
    for (int i = 3; i > 0; --i)
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(Random(i + 1))]);
  } while (order == std::array<int, 4>{0, 1, 2, 3});
  std::array<std::string, 4> answers;
  int right = question.Right;
  for (int i = 0; i < 4; ++i) {
    const int from = order[static_cast<std::size_t>(i)];
    answers[static_cast<std::size_t>(i)] = question.Answers[static_cast<std::size_t>(from)];
    // order[i] is the old place of the answer now at i. With Right 2 and the order 2, 0, 1, 3 the
    // answers become c, a, b, d; old place 1 is found at i = 2, so Right becomes 3. A question
    // with no right answer keeps its value.
    if (question.HasRightAnswer() && from == question.Right - 1) right = i + 1;
  }
  question.Answers = answers;
  question.Right = right;
  Changed();
}

void TEditorForm::Undo() {
  if (!Set().History.CanUndo()) return;
  // The present state is handed over in exchange for the earlier one, so that Redo has something
  // to return to.
  Restore(Set().History.Undo(State()));
}

void TEditorForm::Redo() {
  if (!Set().History.CanRedo()) return;
  Restore(Set().History.Redo(State()));
}

// Each changed set is saved on its own: a refusal or a failure leaves that set unsaved and goes on
// to the next. True only if none was left out, which the callers about to leave the folder, play
// or close rely on.
bool TEditorForm::SaveAll() {
  bool all = true;
  for (int s = 0; s < kSetCount; ++s) {
    TEditedSet& set = folder_.Sets[static_cast<std::size_t>(s)];
    if (!set.Changed()) continue;
    const std::string name = ShownName(set.Path);
    const std::string changed = ChangedOnDisk(set);
    // The file was changed by something else since the editor last had it; without a yes it is not
    // written over.
    if (!changed.empty() &&
        MessageDlg(name + ": " + changed + ". Записать поверх него то, что в редакторе?",
                   mtConfirmation, mbYes | mbNo, 0) != mrYes) {
      all = false;
      continue;
    }
    const TWrittenSet written = WriteSet(set.Questions);
    if (written.Utf8) {
      std::string where;
      for (const TMissingCharacter& missing : written.Missing) {
        std::string character;
        AppendUtf8(character, missing.Character);
        where += "\n«" + Visible(character) + "» (" + CodeOf(missing.Character) + ") — " +
                 PlaceName(missing.Question, missing.Field);
      }
      if (MessageDlg(name + ": этих знаков нет в Windows-1251:" + where +
                         "\n\nСохранить набор в UTF-8? (Нет — вернуться и заменить их.)",
                     mtConfirmation, mbYes | mbNo, 0) != mrYes) {
        all = false;
        continue;
      }
    }
    const std::string failure = SaveSet(set, written.Bytes);
    if (!failure.empty()) {
      MessageDlg("Не удалось сохранить " + name + ": " + failure, mtError, mbOK, 0);
      all = false;
    } else {
      // The host hears only of sets that were really written, with the same bytes.
      host_.Saved(set.Path, written.Bytes);
    }
  }
  // Saving changes no question, but the "изменён" and "новый" marks and the Save button depend on
  // it.
  Changed();
  StatusLabel->Caption = all ? "сохранено" : "сохранено не всё";
  return all;
}

void TEditorForm::Play() {
  // The game is given the folder, not the editor's questions, so unsaved changes would not be in
  // it. Declining to save, or a save that is not complete, means no game is started.
  if (folder_.AnyChanged()) {
    if (MessageDlg("Игра играет сохранённые наборы. Сохранить изменения и играть?", mtConfirmation,
                   mbYes | mbNo, 0) != mrYes ||
        !SaveAll()) {
      return;
    }
  }
  const std::string failure = host_.Play(folder_.Folder, set_);
  if (!failure.empty()) MessageDlg("Не удалось начать игру: " + failure, mtError, mbOK, 0);
}

// With No the window closes and the changes are lost. Cancel, or a save that left something out,
// goes to Abort, which breaks off the closing.
void TEditorForm::FormClose() {
  if (!folder_.AnyChanged()) return;
  const int answer = MessageDlg("Сохранить изменённые наборы перед выходом?", mtConfirmation,
                                mbYes | mbNo | mbCancel, 0);
  if (answer == mrCancel || (answer == mrYes && !SaveAll())) Abort();
}

bool TEditorForm::FormKeyDown(const TKeyPress& key) {
  // The value is itself the step handed to MoveQuestion, and 0 means the key is no such arrow.
  // True tells the caller the key has been used up.
  if (key.CommandArrow) {
    MoveQuestion(key.CommandArrow);
    return true;
  }
  switch (key.Command) {
    case 'S':
      SaveAll();
      return true;
    case 'O':
      AskAndOpen();
      return true;
    case 'Z':
      Undo();
      return true;
    case 'Y':
      Redo();
      return true;
    case 'N':
      AddQuestion();
      return true;
    case 'V': {
      // Questions pasted into the list: cells copied from a spreadsheet, text from a document.
      if (FocusedControl() != QuestionList) return false;
      const std::string text = host_.ClipboardText();
      // Pasted text takes the same way as a file, with this name standing where the file's name
      // would. An empty clipboard does nothing, though the key still counts as used.
      if (!text.empty()) TakeQuestions("вставленный текст", text);
      return true;
    }
    default:
      return false;
  }
}
