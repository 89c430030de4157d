// An author's course through the set editor, as a new author takes it: written once against the
// form library and the player, run on every back end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "check/GameWindowGauge.h"
#include "edit/EditorForm.h"
#include "edit/ExportForm.h"
#include "edit/ImportForm.h"
#include "edit/SetWriting.h"
#include "game/GameWindow.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace {

// The game's window of the fixture is the editor's gauge; playing is only counted.
class TTestHost : public TEditorHost {
 public:
  const TScreenGauge& Gauge() override { return gauge_; }
  std::string AskForFolder(const std::string&) override { return {}; }
  // Answers at once, inside the call, with the name and bytes the test put in beforehand.
  void AskForQuestions(const std::string&, TTakeQuestions take) override {
    take(FileName, FileBytes);
  }
  std::string ClipboardText() override { return Clipboard; }
  // Name and text are kept in one string with a line feed between, so a test can check with a
  // single search that the right text went under the right name.
  void SaveExport(const std::string& offered, const std::string& text) override {
    Exported.push_back(offered + "\n" + text);
  }
  std::vector<std::string> Exported;
  // The file the author picks in the Open dialog, and what the clipboard holds.
  std::string FileName, FileBytes, Clipboard;
  // Starts no game: the tests that play call StartGame themselves, after hiding the editor.
  std::string Play(const std::string& folder, int set) override {
    Played.push_back(folder + "#" + std::to_string(set));
    return {};
  }
  std::vector<std::string> Played;

 private:
  // Form1 is dereferenced as the host is constructed, so the game's window must exist before the
  // host does.
  TGameWindowGauge gauge_{*Form1, "800 × 600"};
};

class EditorCourse : public GameWindow {
 protected:
  // The order matters: the game's window, then the host whose gauge refers to it, then the editor,
  // which is given the host by reference.
  void SetUp() override {
    GameWindow::SetUp();
    host_ = std::make_unique<TTestHost>();
    editor_ = new TEditorForm(*host_);
  }
  // The reverse of SetUp, so that nothing outlives what it refers to: the editor goes before the
  // host, the host before the game's window.
  void TearDown() override {
    delete editor_;
    host_.reset();
    GameWindow::TearDown();
  }

  // Opens the folder at set 0, which is 1.txt. A failed ASSERT leaves only this helper; the test
  // that called it goes on to its next line.
  void Open() {
    editor_->OpenFolder(folder_, 0);
    editor_->Show();
    ASSERT_TRUE(WaitUntilShown(editor_));
  }

  // A file that does not exist reads as an empty string; the pasting test relies on this to show
  // that nothing was saved.
  std::string FileBytes(const std::string& name) {
    std::ifstream in(std::filesystem::u8path(folder_) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Taken from the list as the author sees it, one finding a line, so a search covers them all at
  // once.
  std::string Findings() {
    std::string all;
    for (const std::string& item : editor_->FindingList->Items.Get()) all += item + "\n";
    return all;
  }

  std::unique_ptr<TTestHost> host_;
  // Owned by the fixture through a plain pointer. A test may delete the form and put a new one
  // here, as the reopening test does; TearDown deletes whichever is here last.
  TEditorForm* editor_ = nullptr;
};

TEST_F(EditorCourse, AQuestionWrittenFromNothingIsSavedAndPlayed) {
  Open();
  EXPECT_TRUE(editor_->Folder().Sets[0].Questions.empty());
  Click(editor_->AddButton);
  ASSERT_EQ(editor_->Folder().Sets[0].Questions.size(), 1u);
  TypeText(editor_->QuestionField, "Какая река самая длинная в Европе?");
  // «Волга» stands twice on purpose: the mark about equal answers is expected beside the later
  // one, d.
  const char* answers[] = {"Дунай", "Волга", "Днепр", "Волга"};
  for (int i = 0; i < 4; ++i)
    TypeText(editor_->AnswerFields[static_cast<std::size_t>(i)], answers[i]);
  // rfind with position 0 looks only at the start of the string, so this compares the beginning of
  // the item; the leading "! " is what marks a question with a fault.
  EXPECT_EQ(editor_->QuestionList->Items.Get().at(0).rfind("! 1. 100 — Какая река", 0), 0u)
      << "marked: no right answer yet";
  EXPECT_NE(editor_->RightMark->Caption.Get(), "") << "no right answer is said beside it";
  EXPECT_NE(editor_->AnswerMarks[3]->Caption.Get().find("одинаково"), std::string::npos)
      << editor_->AnswerMarks[3]->Caption.Get();

  // The list counts from zero and Right from one, so item 1 becomes Right 2.
  ChooseItem(editor_->RightChoice, 1);
  EXPECT_EQ(editor_->Folder().Sets[0].Questions[0].Right, 2);
  EXPECT_EQ(editor_->RightMark->Caption.Get(), "");
  ReplaceText(editor_->AnswerFields[3], "Рейн");
  EXPECT_EQ(editor_->AnswerMarks[3]->Caption.Get(), "") << "the finding goes as the text changes";
  EXPECT_EQ(Findings().find("одинаково"), std::string::npos) << Findings();

  PressCommand(editor_, 'S');
  const std::string saved = FileBytes("1.txt");
  // The leading :: is needed: the fixture has a WriteSet of its own, which puts a file into the
  // folder, and the plain name would find that one.
  EXPECT_EQ(saved, ::WriteSet(editor_->Folder().Sets[0].Questions).Bytes);
  // Eight bytes: CR LF after the third answer, one byte for each of the four letters of «Рейн»,
  // and the closing CR LF. In UTF-8 the word alone would take eight.
  EXPECT_EQ(saved.substr(saved.size() - 8), "\r\n\xD0\xE5\xE9\xED\r\n") << "Windows-1251, CR LF";
  EXPECT_FALSE(editor_->Folder().AnyChanged());

  // The game gets its questions from the saved file, so its labels show that what the editor wrote
  // can be played.
  editor_->Hide();
  StartGame(1);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Какая река самая длинная в Европе?");
  EXPECT_EQ(Form1->LabelAnswerD->Caption.Get(), "d: Рейн");
}

// A new author's whole set: fifteen questions written from nothing, saved, reopened as they were
// written, and played.
TEST_F(EditorCourse, AFifteenQuestionSetIsWrittenSavedReopenedAndPlayed) {
  Open();
  // Five names for four answers: (q + i) % 5 takes four neighbours in the ring, so no two answers
  // of a question are equal. For q = 4 they are Енисей, Волга, Дон, Обь, each followed by 5.
  const char* const rivers[] = {"Волга", "Дон", "Обь", "Лена", "Енисей"};
  for (int q = 0; q < 15; ++q) {
    Click(editor_->AddButton);
    TypeText(editor_->QuestionField, "Вопрос номер " + std::to_string(q + 1) + ": какая река?");
    for (int i = 0; i < 4; ++i) {
      TypeText(editor_->AnswerFields[static_cast<std::size_t>(i)],
               std::string(rivers[(q + i) % 5]) + " " + std::to_string(q + 1));
    }
    // The right answer moves through all four places: q = 14 chooses item 2, which is Right 3.
    ChooseItem(editor_->RightChoice, q % 4);
  }
  ASSERT_EQ(editor_->Folder().Sets[0].Questions.size(), 15u);
  // A copy, because the form that holds the questions is deleted below.
  const TQuestions written = editor_->Folder().Sets[0].Questions;
  for (int q = 0; q < 15; ++q) EXPECT_EQ(written[static_cast<std::size_t>(q)].Right, q % 4 + 1);
  PressCommand(editor_, 'S');
  EXPECT_EQ(FileBytes("1.txt"), ::WriteSet(written).Bytes);
  EXPECT_EQ(Findings().find("error"), std::string::npos) << Findings();

  // A new form remembers nothing of the old one, so the questions compared after Open can come
  // only from the file. The host stays, since the new form uses it too.
  delete editor_;
  editor_ = new TEditorForm(*host_);
  Open();
  EXPECT_EQ(editor_->Folder().Sets[0].Questions, written);
  // Opening a saved set must not count as changing it, or closing would ask about work that was
  // never done.
  EXPECT_FALSE(editor_->Folder().AnyChanged());
  editor_->Hide();
  StartGame(1);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Вопрос номер 1: какая река?");
  EXPECT_EQ(Form1->LabelAnswerA->Caption.Get(), "a: Волга 1");
}

// What a field accepts is checked in both places, the set's own data and the text on the screen,
// since the two could part.
TEST_F(EditorCourse, AFieldKeepsItsLettersAndOneLine) {
  Open();
  Click(editor_->AddButton);
  // A letter typed into a field is text, not the window's key: N adds no question, Ctrl+N does.
  TypeText(editor_->QuestionField, "N");
  EXPECT_EQ(editor_->Folder().Sets[0].Questions.size(), 1u);
  // The pair CR LF turns into one space, not two. A line break kept here would add a line to the
  // file and shift every field after it.
  PasteText(editor_->AnswerFields[0], "две\r\nстроки");
  EXPECT_EQ(editor_->Folder().Sets[0].Questions[0].Answers[0], "две строки");
  EXPECT_EQ(editor_->AnswerFields[0]->Text.Get(), "две строки");
  PressCommand(editor_, 'N');
  EXPECT_EQ(editor_->Folder().Sets[0].Questions.size(), 2u);
}

TEST_F(EditorCourse, TabGoesFromFieldToFieldAndBack) {
  Open();
  Click(editor_->AddButton);
  // Puts the focus in a known place, so that the count of Tabs does not depend on where adding a
  // question left it.
  editor_->QuestionField->SetFocus();
  PressTab(editor_);
  EXPECT_TRUE(editor_->AnswerFields[0]->Focused());
  PressTab(editor_);
  EXPECT_TRUE(editor_->AnswerFields[1]->Focused());
  // `true` goes backwards: two steps from the second answer, past the first, to the question.
  PressTab(editor_, true);
  PressTab(editor_, true);
  EXPECT_TRUE(editor_->QuestionField->Focused());
}

// The answers SetRecord makes carry the question's text and their letter, so the right one can be
// recognised wherever the shuffle puts it: for «Второй?» with number 3 it is «Второй? c».
TEST_F(EditorCourse, EditsUndoAndRedoAndTheRightAnswerFollowsAShuffle) {
  WriteSet(1, SetRecord("Первый?", 2) + SetRecord("Второй?", 3));
  Open();
  ASSERT_EQ(editor_->Folder().Sets[0].Questions.size(), 2u);
  // A copy of the questions as opened, to compare with once everything has been undone.
  const TQuestions before = editor_->Folder().Sets[0].Questions;
  ChooseItem(editor_->QuestionList, 1);
  EXPECT_EQ(editor_->ChosenQuestion(), 1);
  EXPECT_EQ(editor_->QuestionField->Text.Get(), "Второй?");
  PressCommand(editor_, 'Z');  // nothing to undo yet: nothing happens
  EXPECT_EQ(editor_->Folder().Sets[0].Questions, before);

  Click(editor_->ShuffleButton);
  // A reference to the second place in the list, not to the question itself: after UpButton
  // another question stands there, so it is used only before that.
  const TQuestion& shuffled = editor_->Folder().Sets[0].Questions[1];
  EXPECT_EQ(shuffled.Answers[static_cast<std::size_t>(shuffled.Right - 1)], "Второй? c");
  Click(editor_->UpButton);
  EXPECT_EQ(editor_->Folder().Sets[0].Questions[0].Text, "Второй?");
  Click(editor_->DeleteButton);
  EXPECT_EQ(editor_->Folder().Sets[0].Questions.size(), 1u);
  // One undo for each of the three clicks: the deletion, the move and the shuffle, in that order.
  // The set then equals what was opened and no longer counts as changed.
  Click(editor_->UndoButton);
  Click(editor_->UndoButton);
  Click(editor_->UndoButton);
  EXPECT_EQ(editor_->Folder().Sets[0].Questions, before);
  EXPECT_FALSE(editor_->Folder().AnyChanged());
  // The first redo brings back the shuffle, the earliest of the three steps.
  Click(editor_->RedoButton);
  EXPECT_TRUE(editor_->Folder().AnyChanged());
}

TEST_F(EditorCourse, ClosingWithUnsavedWorkAsksAndCancelKeepsIt) {
  Open();
  Click(editor_->AddButton);
  TypeText(editor_->QuestionField, "Несохранённый вопрос?");
  {
    // The script stands ready before the window is asked to close, because the box has to be
    // answered while that call is running. The block ends its life before the next script is made.
    TModalScript script;
    script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "Cancel"); });
    // CloseByItsBox tells whether the window did close: false after Cancel, with the work still
    // unsaved, and true after Yes.
    EXPECT_FALSE(CloseByItsBox(editor_));
  }
  EXPECT_TRUE(editor_->Folder().AnyChanged());
  {
    TModalScript script;
    script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "&Yes"); });
    EXPECT_TRUE(CloseByItsBox(editor_));
  }
  // Searched for as Windows-1251 bytes, the form in which the editor saves Russian text; finding
  // them shows that Yes saved before closing.
  EXPECT_NE(FileBytes("1.txt").find("\xCD\xE5\xF1\xEE\xF5\xF0\xE0\xED\xB8\xED"), std::string::npos);
}

TEST_F(EditorCourse, AFileChangedOnDiskIsNotOverwrittenWithoutAsking) {
  WriteSet(1, SetRecord("Первый?", 2));
  Open();
  ReplaceText(editor_->QuestionField, "Мой вопрос?");
  // Another program's change, made after the editor has read the file and before it saves. This is
  // the fixture's WriteSet, which writes straight into the folder.
  WriteSet(1, SetRecord("Чужой?", 2));
  {
    TModalScript script;
    script.Then(IsMessageBox, [](const TModal& box) {
      EXPECT_NE(box.Text.find("изменён на диске"), std::string::npos) << box.Text;
      // No must leave both sides as they are: the other text stays in the file, and the author's
      // stays in the editor, still counted as unsaved.
      PressBoxButton(box, "&No");
    });
    PressCommand(editor_, 'S');
  }
  EXPECT_EQ(FileBytes("1.txt"), SetRecord("Чужой?", 2));
  EXPECT_TRUE(editor_->Folder().AnyChanged());
}

// Cells copied from a spreadsheet and pasted into the question list: what they become is shown
// before anything is replaced, the row with two right answers waits for the author's choice, and
// they go after the set's last question, unsaved until the author saves.
TEST_F(EditorCourse, PastedCellsAreShownFirstThenTakenAfterTheLastQuestion) {
  Open();
  Click(editor_->AddButton);
  TypeText(editor_->QuestionField, "Свой вопрос?");
  // Tabs part the cells and line feeds the rows. The first row names the columns and does not
  // become a question; "1, 2" in the last one names two right answers, so that row cannot be taken
  // as it stands.
  host_->Clipboard =
      "Вопрос\tОтвет 1\tОтвет 2\tОтвет 3\tОтвет 4\tВерный\n"
      "Какая река длиннее?\tДунай\tВолга\tДнепр\tРейн\t2\n"
      "Самая высокая гора?\tЭльбрус\tЭверест\tМонблан\tКазбек\t1, 2\n";
  // Set up before the key is pressed: the steps run while the import window is open, and the
  // checks after PressCommand expect it to be closed again.
  TModalScript script;
  script.Then(
      [](const TModal& modal) { return modal.Title == "Взять вопросы — вставленный текст"; },
      [this](const TModal&) {
        // Fetched inside the step, because the window belongs to this one import.
        TImportForm* window = editor_->ImportWindow;
        ASSERT_NE(window, nullptr);
        const std::vector<std::string> items = window->QuestionList->Items;
        ASSERT_EQ(items.size(), 2u);
        // Items begin with two spaces when the question will be taken and with × when it is left
        // out.
        EXPECT_EQ(items[0].rfind("  1. Какая река", 0), 0u) << items[0];
        EXPECT_EQ(items[1].rfind("× 2. Самая высокая", 0), 0u) << items[1];
        EXPECT_EQ(window->QuestionList->ItemIndex.Get(), 1) << "the one left out comes first";
        EXPECT_EQ(window->DestinationLabel->Caption.Get().rfind("не берётся", 0), 0u);
        // Choosing the one right answer settles the row: its × goes, and it gets a place. The set
        // has one question and the river row becomes the second, so this one is third.
        ChooseItem(window->RightChoice, 1);  // Эверест
        EXPECT_EQ(window->QuestionList->Items.Get()[1].rfind("  2. Самая высокая", 0), 0u)
            << window->QuestionList->Items.Get()[1];
        EXPECT_EQ(window->DestinationLabel->Caption.Get(), "станет вопросом 3 набора 1.txt");
        Click(window->TakeButton);
      });
  // The focus decides what Ctrl+V means: in the question list it imports questions, while in a
  // text field it would paste text.
  editor_->QuestionList->SetFocus();
  PressCommand(editor_, 'V');
  const TQuestions& questions = editor_->Folder().Sets[0].Questions;
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0].Text, "Свой вопрос?");
  EXPECT_EQ(questions[1].Text, "Какая река длиннее?");
  EXPECT_EQ(questions[1].Right, 2);
  EXPECT_EQ(questions[2].Answers[1], "Эверест");
  EXPECT_EQ(questions[2].Right, 2);
  // The choice moves to the first question taken, at index 1, just after the author's own.
  EXPECT_EQ(editor_->ChosenQuestion(), 1);
  EXPECT_EQ(FileBytes("1.txt"), "") << "nothing is written before the author saves";
  // Both questions came in together, so a single undo removes them and leaves the author's own.
  PressCommand(editor_, 'Z');
  EXPECT_EQ(editor_->Folder().Sets[0].Questions.size(), 1u) << "undone as one step";
}

// A file taken with «Взять вопросы…» into the second set over its first questions;
// cancelled, the import changes nothing.
TEST_F(EditorCourse, AFileOfQuestionsGoesWhereTheAuthorSays) {
  Open();
  host_->FileName = "викторина.gift";
  // GIFT: a line with // is a comment, a name stands between double colons, = marks the right
  // answer and ~ a wrong one, and a blank line parts the questions. The second has three answers
  // on purpose, to leave the fourth empty.
  host_->FileBytes =
      "// география\n::Реки::Какая река длиннее? {~Дунай =Волга ~Днепр ~Рейн}\n\n"
      "Столица Франции? {=Париж ~Лион ~Марсель}\n";
  // The same window twice: the second step waits for the second opening, not for the first
  // window still closing.
  bool again = false;
  // The steps hold `again` by reference, so the flag is declared before the script and outlives
  // it.
  TModalScript script;
  script
      .Then(
          [&again](const TModal& modal) {
            return !again && modal.Title == "Взять вопросы — викторина.gift";
          },
          [this](const TModal& modal) {
            EXPECT_NE(editor_->ImportWindow->SummaryLabel->Caption.Get().find("GIFT"),
                      std::string::npos);
            PressEscape(modal);
          })
      .Then(
          [&again](const TModal& modal) {
            return again && modal.Title == "Взять вопросы — викторина.gift";
          },
          [this](const TModal&) {
            TImportForm* window = editor_->ImportWindow;
            // Items count from zero: set 1 is 2.txt, and place 1 puts the questions over the first
            // ones. The question at index 1 therefore lands as number 2.
            ChooseItem(window->SetChoice, 1);
            ChooseItem(window->WhereChoice, 1);
            window->ChooseQuestion(1);
            EXPECT_EQ(window->DestinationLabel->Caption.Get(), "станет вопросом 2 набора 2.txt");
            Click(window->TakeButton);
          });
  Click(editor_->ImportButton);
  EXPECT_FALSE(editor_->Folder().AnyChanged());
  // Changed between the two clicks, when the first window has been dismissed; from here on only
  // the second step can match the title.
  again = true;
  Click(editor_->ImportButton);
  // The editor goes over to the set that received the questions, so the findings read below are
  // those of 2.txt.
  EXPECT_EQ(editor_->ChosenSet(), 1);
  const TQuestions& questions = editor_->Folder().Sets[1].Questions;
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].Text, "Столица Франции?");
  EXPECT_EQ(questions[1].Answers[3], "") << "a fourth answer to write";
  EXPECT_NE(Findings().find("error"), std::string::npos) << "the empty answer is found";
}

// The chosen set saved for Moodle, as it stands in the editor: GIFT, or Aiken with what Aiken
// cannot hold said first.
TEST_F(EditorCourse, ASetIsSavedForMoodleInEitherFormat) {
  Open();
  Click(editor_->AddButton);
  TypeText(editor_->QuestionField, "Какая река длиннее?");
  const char* answers[] = {"Дунай", "Волга", "Днепр", "Рейн"};
  for (int i = 0; i < 4; ++i)
    TypeText(editor_->AnswerFields[static_cast<std::size_t>(i)], answers[i]);
  ChooseItem(editor_->RightChoice, 1);
  Click(editor_->AddButton);
  // Left with neither answers nor a right one, so that there is something Aiken cannot hold.
  TypeText(editor_->QuestionField, "Без верного ответа?");
  // Both windows bear the same title, so the flag tells the first export from the second, as in
  // the import test.
  bool again = false;
  TModalScript script;
  script
      .Then([&again](
                const TModal& modal) { return !again && modal.Title == "Набор 1.txt для Moodle"; },
            [this](const TModal&) { Click(editor_->ExportWindow->SaveButton); })
      .Then([&again](
                const TModal& modal) { return again && modal.Title == "Набор 1.txt для Moodle"; },
            [this](const TModal&) {
              TExportForm* window = editor_->ExportWindow;
              // Item 1 is Aiken; the first export leaves the choice alone and gets GIFT. The list
              // of what will be lost must name question 2 before anything is saved.
              ChooseItem(window->FormatChoice, 1);
              EXPECT_NE(window->SaidList->Items.Get().at(0).find("вопрос 2"), std::string::npos)
                  << window->SaidList->Items.Get().at(0);
              Click(window->SaveButton);
            });
  Click(editor_->ExportButton);
  again = true;
  Click(editor_->ExportButton);
  ASSERT_EQ(host_->Exported.size(), 2u);
  // The offered name is a full path beside the set, and the text follows after the line feed the
  // host puts in. Comparing from position 0 checks the path, the title and the question together.
  EXPECT_EQ(host_->Exported[0].rfind((std::filesystem::u8path(folder_) / "1.gift").u8string() +
                                         "\n::Вопрос 1::Какая река длиннее? {",
                                     0),
            0u)
      << host_->Exported[0];
  EXPECT_NE(host_->Exported[1].find("-aiken.txt\nКакая река длиннее?\nA. Дунай\nB. Волга\n"),
            std::string::npos)
      << host_->Exported[1];
  // The question Aiken cannot hold is left out of the text altogether, not written in part.
  EXPECT_EQ(host_->Exported[1].find("Без верного"), std::string::npos);
}

// What the desktop's editor reads for Ctrl+V in its question list is the system's clipboard.
TEST_F(EditorCourse, TheClipboardReadsAsTheSystemHoldsIt) {
  Open();
  Click(editor_->AddButton);
  // The field is only the means here: PasteText goes through the system's clipboard and leaves its
  // text there.
  PasteText(editor_->QuestionField, "Вопрос\tиз таблицы\nещё строка");
  // Read without the host, so its Clipboard string plays no part. The tab and the line feed must
  // survive, since they part the cells and rows of a table.
  EXPECT_EQ(ClipboardText(), "Вопрос\tиз таблицы\nещё строка");
}

// A file of questions dropped on the window is taken into the folder open, which stays, with the
// author's unsaved work; nothing asks to leave it.
TEST_F(EditorCourse, AFileOfQuestionsDroppedIsTakenIntoTheFolderOpen) {
  Open();
  Click(editor_->AddButton);
  TypeText(editor_->QuestionField, "Несохранённый вопрос?");
  const std::string file = (std::filesystem::u8path(folder_) / "questions.txt").u8string();
  // The temporary stream is closed when the statement ends, so the file is complete before it is
  // dropped. Its text is Aiken: lettered answers, then a line with the letter of the right one.
  std::ofstream(std::filesystem::u8path(file), std::ios::binary)
      << "Какая река длиннее?\nA. Дунай\nB. Волга\nC. Днепр\nD. Рейн\nANSWER: B\n";
  // The import window is the one thing the script answers; there is no step for a box about
  // unsaved work, because none is expected.
  TModalScript script;
  script.Then([](const TModal& modal) { return modal.Title == "Взять вопросы — questions.txt"; },
              [this](const TModal&) { Click(editor_->ImportWindow->TakeButton); });
  editor_->Dropped({file});
  const TQuestions& questions = editor_->Folder().Sets[0].Questions;
  // The question not yet saved stays first and the one from the file follows it, in the same set.
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].Text, "Несохранённый вопрос?");
  EXPECT_EQ(questions[1].Text, "Какая река длиннее?");
}

}  // namespace
