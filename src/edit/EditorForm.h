#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check/Findings.h"
#include "edit/ImportPlacing.h"
#include "edit/MeasureCache.h"
#include "edit/SetFindings.h"
#include "edit/SetFolder.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ItemList.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class TExportForm;
class TImportForm;

// What the editor measures with and plays on, given by the program: the game's own window on
// the system it runs on.
class TEditorHost {
 public:
  virtual ~TEditorHost() = default;
  // The game's window at 800 x 600, where the checker measures the texts.
  virtual const TScreenGauge& Gauge() = 0;
  // The folder to open, chosen by the author; empty where none was.
  virtual std::string AskForFolder(const std::string& start) = 0;
  // Starts the game on the folder's saved sets, the set given (from 0) chosen where the game can
  // be told; the editor stays as it is, to come back to. Returns why the game could not start,
  // or an empty string.
  virtual std::string Play(const std::string& folder, int set) = 0;
  // Asks for a file of questions in another format (the system's Open dialog, which says what it
  // reads); hands its name and bytes to `take` once the author has chosen one: at once on the
  // desktop, after the page has read it in the browser.
  using TTakeQuestions = std::function<void(const std::string& name, const std::string& bytes)>;
  virtual void AskForQuestions(const std::string& start, TTakeQuestions take) = 0;
  // The text on the clipboard, for questions pasted into the question list; empty where there
  // is none. The page gives pasted text to TEditorForm::TakeQuestions itself.
  virtual std::string ClipboardText() { return {}; }
  // Hands an export for another program to the author: the system's Save dialog on the desktop,
  // a download in the page. `offered` is the path to offer, beside the sets.
  virtual void SaveExport(const std::string& offered, const std::string& text) = 0;
  // A set was saved to its file with these bytes. The page hands them to the author as a
  // download; on the desktop the file is all.
  virtual void Saved(const std::string& /*path*/, const std::string& /*bytes*/) {}
};

// The set editor's window: a folder's six sets, the chosen set's questions, the chosen
// question's texts and right answer, the checker's findings as they change, and the question as
// the game shows it.
class TEditorForm : public TForm {
 public:
  explicit TEditorForm(TEditorHost& host);
  ~TEditorForm() override;

  // Opens a folder, or a set file for its folder; a file of questions in another format is taken
  // into the folder open (or its own folder). False with an error box where it cannot.
  bool OpenPath(const std::string& path);
  // Shows what taking these questions would do, and takes them where the author agrees. `name`
  // says where they come from: a file's name, or "вставленный текст".
  void TakeQuestions(const std::string& name, const std::string& bytes);
  void OpenFolder(const std::string& folder, int set);
  // Saves every changed set, asking first where that needs the author's word. False where a
  // set stays unsaved.
  bool SaveAll();

  TSetFolder& Folder() { return folder_; }
  int ChosenSet() const { return set_; }
  int ChosenQuestion() const { return question_; }
  const TSetFindings& FindingsOfChosenSet() const;

  // The controls, as a screen reader and the tests find them.
  TComboBox* SetChoice;
  TListBox* QuestionList;
  TEdit* QuestionField;
  std::array<TEdit*, 4> AnswerFields{};
  TComboBox* RightChoice;
  TListBox* FindingList;
  TButton *OpenButton, *SaveButton, *PlayButton;
  TButton *AddButton, *CopyButton, *DeleteButton, *UpButton, *DownButton, *ShuffleButton;
  TButton *UndoButton, *RedoButton;
  TButton *ImportButton, *ExportButton;
  TLabel* QuestionMark;
  std::array<TLabel*, 4> AnswerMarks{};
  TLabel* RightMark;
  TLabel* StatusLabel;
  // The window that shows what questions taken from a file will become, while it is open.
  TImportForm* ImportWindow = nullptr;
  // The window that asks for Moodle's format of the chosen set, while it is open.
  TExportForm* ExportWindow = nullptr;
  // The preview: the game's question and answers.
  TLabel* PreviewQuestion;
  std::array<TLabel*, 4> PreviewAnswers{};

  // The editing actions, as the buttons and keys call them.
  void AddQuestion();
  void CopyQuestion();
  void DeleteQuestion();
  void MoveQuestion(int by);
  void ShuffleAnswers();
  void Undo();
  void Redo();
  void Play();
  void AskAndOpen();
  void AskAndImport();
  void ExportChosenSet();
  // Where the folder's sets have unsaved changes, asks to save them (save, discard, cancel);
  // false where the author keeps the folder.
  bool ReadyToLeaveFolder();

 protected:
  void FormClose() override;
  bool FormKeyDown(const TKeyPress& key) override;

 private:
  TEditedSet& Set() { return folder_.Sets[static_cast<std::size_t>(set_)]; }
  THistory::TState State() { return {Set().Questions, question_}; }
  void Restore(const THistory::TState& state);
  // Before a change to the chosen set; `merge` joins the letters typed into one field.
  void Record(const std::string& merge = "");
  void Changed();
  // Measures the texts of this set and the next ones, each from the message loop, then works
  // out the findings.
  void MeasureSoon(int set);
  void ChooseSet(int set);
  void ChooseQuestion(int question);
  void TextTyped(TField field);
  void ShowQuestion();
  void ShowFindings();
  void ShowSetChoice();
  void ShowQuestionList();
  void ShowPreview();
  void UpdateButtons();
  void MakePreview(int left, int top);
  void TakePlaced(const TPlacing& placing);
  // Takes the file's questions where it is no set of this game; false, and nothing done, where
  // it is one (or no file).
  bool TakeIfQuestions(const std::string& path);
  TLabel* NewCaption(int left, int top, int width, const char* caption);
  TButton* NewButton(int left, int top, int width, const char* caption);
  TLabel* NewMark(int left, int top, int width);

  TEditorHost& host_;
  TMeasureCache gauge_;
  TSetFolder folder_;
  int set_ = 0;
  int question_ = 0;
  std::array<TSetFindings, kSetCount> findings_;
  bool showing_ = false;
  // A folder is being opened: its sets show before their findings are worked out.
  bool opening_ = false;
  // The folder was just opened and its findings are still to be worked out.
  bool findingsDue_ = false;
  // Whether the form still lives when a call it posted comes.
  std::shared_ptr<int> alive_ =
      std::make_shared<int>(0);  // the program fills the fields: their changes are not the author's
};
