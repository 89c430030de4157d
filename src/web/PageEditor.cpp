#include "web/PageEditor.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "Unit3/Unit3.h"
#include "check/FileText.h"
#include "check/GameWindowGauge.h"
#include "edit/EditorForm.h"
#include "edit/Import.h"
#include "main/main.h"
#include "platform/Dialogs.h"
#include "platform/web/EventLoop.h"
#include "platform/web/WebForm.h"

extern "C" {
void sotnelov_offer_editor(int windowId);
void sotnelov_ask_for_sets();
void sotnelov_set_saved(const char* name, const char* bytes, int size);
void sotnelov_editor_window(int windowId);
void sotnelov_download(const char* name, const char* bytes, int size);
void sotnelov_ask_for_questions();
void sotnelov_questions_taken(char* name, int nameRoom, char* problem, int problemRoom);
}

namespace {

// The page's sets lie in the game's working folder, where the game reads them.
const char* const kPageSets = ".";
// Where Editor.js puts questions to take (Editor.questionsPath).
const char* const kQuestionsPath = "/tmp/questions-to-take";

// The editor in the page: it measures in the game's main window, which the page lays out at
// 800 x 600; it opens the player's files as «Свои наборы…» does, and plays in the page's game.
class TPageEditor : public TEditorHost {
 public:
  explicit TPageEditor(TForm3& chooser) : chooser_(chooser), gauge_(*Form1, "800 × 600") {}

  const TScreenGauge& Gauge() override { return gauge_; }

  // The page cannot wait for the player's choice: the files come later, and the sets they hold
  // open then (see Taken).
  std::string AskForFolder(const std::string&) override {
    sotnelov_ask_for_sets();
    return {};
  }

  // The page's file chooser: the file comes later, read in the browser (see Command).
  void AskForQuestions(const std::string&, TTakeQuestions take) override {
    takeQuestions_ = std::move(take);
    sotnelov_ask_for_questions();
  }

  // Downloaded, as the sets are.
  void SaveExport(const std::string& offered, const std::string& text) override {
    const std::string name = std::filesystem::u8path(offered).filename().u8string();
    sotnelov_download(name.c_str(), text.data(), static_cast<int>(text.size()));
  }

  // The sets are saved where the game reads them: the editor closes, and the chooser picks.
  std::string Play(const std::string&, int set) override {
    setToPlay_ = set;
    editor_->Close();
    return {};
  }

  void Saved(const std::string& path, const std::string& bytes) override {
    const std::string name = std::filesystem::u8path(path).filename().u8string();
    sotnelov_set_saved(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  }

  void Command(TForm& window, const std::string& command) {
    if (command == "editor" && &window == &chooser_) {
      Open();
    } else if (editor_ && &window == editor_.get()) {
      if (command == "sets-asked") Taken(true);
      if (command == "sets-given") Taken(false);
      if (command == "questions" || command == "questions-pasted") TakeQuestions(command);
    }
  }

 private:
  void Open() {
    if (!editor_) {
      editor_ = std::make_unique<TEditorForm>(*this);
      sotnelov_editor_window(WebFormOf(*editor_).Id());
    }
    setToPlay_ = -1;
    OpenPageSets();
    editor_->ShowModal();
    if (setToPlay_ >= 0) PickInChooser(setToPlay_);
  }

  // The player gave the page sets of his own, which are now the page's: the editor shows them,
  // unless they came unasked (dropped on the page) while the author has unsaved changes, which
  // then are saved over them only with his word.
  void Taken(bool asked) {
    if (asked || !editor_->Folder().AnyChanged()) OpenPageSets();
  }

  // Questions the page has read from a file or had pasted, handed over in a file of their own.
  void TakeQuestions(const std::string& command) {
    constexpr int kRoom = 1024;
    char name[kRoom] = {}, problem[kRoom] = {};
    sotnelov_questions_taken(name, kRoom, problem, kRoom);
    const std::string path = kQuestionsPath;
    std::string bytes = ReadFileBytes(path, kLargestQuestionFile + 1);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (problem[0]) {
      MessageDlg(std::string(name) + ": " + problem, mtError, mbOK, 0);
    } else if (command == "questions" && takeQuestions_) {
      takeQuestions_(name, bytes);
    } else {
      editor_->TakeQuestions(name, bytes);
    }
  }

  // The folder has no name the player knows: the window names the page's sets.
  void OpenPageSets() {
    editor_->OpenFolder(kPageSets, editor_->ChosenSet());
    editor_->Caption = "Редактор наборов — наборы этой страницы";
  }

  // A set already played in this run is no longer offered: the chooser stays for another.
  void PickInChooser(int set) {
    TLabel* const sets[] = {chooser_.Label42, chooser_.Label1, chooser_.Label2,
                            chooser_.Label3,  chooser_.Label4, chooser_.Label5};
    if (set >= 0 && set < 6) sets[set]->Press();
  }

  TForm3& chooser_;
  TGameWindowGauge gauge_;
  std::unique_ptr<TEditorForm> editor_;
  TTakeQuestions takeQuestions_;
  int setToPlay_ = -1;
};

}  // namespace

void OfferEditorIn(TForm3& chooser) {
  static TPageEditor editor(chooser);
  OnPageCommand([](TForm& window, const std::string& command) { editor.Command(window, command); });
  sotnelov_offer_editor(WebFormOf(chooser).Id());
}
