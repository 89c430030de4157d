// The form library's fields alone in a page, for fields_test.py: two text fields, a list, a
// drop-down list and a default button. What their OnChange, OnClick and the window's
// FormKeyDown report is written into a label, one line each, for the test to read.
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ItemList.h"
#include "platform/Label.h"

namespace {

// Only the fields that are set add a word, in this fixed order, so a press with none of them set
// reads just "key" and one with Enter and Shift reads "key Enter Shift".
std::string Describe(const TKeyPress& key) {
  std::string text = "key";
  if (key.Latin) text += std::string(" Latin=") + key.Latin;
  if (key.Digit) text += std::string(" Digit=") + key.Digit;
  if (key.Enter) text += " Enter";
  if (key.Space) text += " Space";
  if (key.Escape) text += " Escape";
  if (key.Quit) text += " Quit";
  if (key.Command) text += std::string(" Command=") + key.Command;
  if (key.CommandArrow) text += " Arrow=" + std::to_string(key.CommandArrow);
  if (key.Tab) text += " Tab";
  if (key.Shift) text += " Shift";
  return text;
}

class TFieldsProbe : public TForm {
 public:
  // The log label is made first because the handlers below write into it. Each field gets its
  // starting values before Report attaches its handler, so setting ItemIndex to 0 here leaves no
  // line in the log.
  TFieldsProbe() {
    log_ = new TLabel(this);
    log_->SetBounds(8, 200, 784, 392);
    log_->WordWrap = true;

    auto* question = new TEdit(this);
    question->SetBounds(8, 8, 380, 64);
    question->WordWrap = true;
    question->AccessibleName = "Текст вопроса";
    Report(question);

    auto* answer = new TEdit(this);
    answer->SetBounds(8, 80, 380, 24);
    answer->AccessibleName = "Ответ a";
    Report(answer);

    auto* questions = new TListBox(this);
    questions->SetBounds(400, 8, 200, 96);
    questions->Items = {"Вопрос 1", "Вопрос 2", "Вопрос 3", "Вопрос 4"};
    questions->ItemIndex = 0;
    questions->AccessibleName = "Вопросы";
    Report(questions);

    auto* right = new TComboBox(this);
    right->SetBounds(400, 112, 200, 24);
    right->Items = {"a", "b", "c", "d"};
    right->AccessibleName = "Правильный ответ";
    Report(right);

    auto* save = new TButton(this);
    save->SetBounds(8, 120, 120, 28);
    save->Caption = "Сохранить";
    save->Default = true;
    // A text the program sets shows in the field.
    save->OnClick = [this, question] {
      // Logged before the text is set, so a change that the new text reports comes after "click".
      Write("click");
      question->Text = "Новый вопрос";
    };
  }

 protected:
  // Logs the key presses that reach the window, but returns true just for a command, a command
  // arrow or Escape; Enter, Tab or a letter alone gives false.
  bool FormKeyDown(const TKeyPress& key) override {
    Write(Describe(key));
    return key.Command || key.CommandArrow || key.Escape;
  }

 private:
  // The handler reads the name and the text when it fires, so the line shows the text after the
  // change.
  void Report(TEdit* edit) {
    edit->OnChange = [this, edit] { Write(edit->AccessibleName.Get() + "=" + edit->Text.Get()); };
  }
  // Serves both the list box and the drop-down list; the line holds the index of the choice, not
  // its text.
  void Report(TItemList* list) {
    list->OnChange = [this, list] {
      Write(list->AccessibleName.Get() + "=" + std::to_string(list->ItemIndex));
    };
  }
  // Rebuilds the caption from every line so far; none is dropped, so the test can read the whole
  // history in order.
  void Write(const std::string& line) {
    lines_.push_back(line);
    std::string caption;
    for (const std::string& each : lines_) caption += each + "\n";
    log_->Caption = caption;
  }

  TLabel* log_;
  std::vector<std::string> lines_;
};

}  // namespace

int main(int argc, char** argv) {
  // Must come before CreateForm and Run, which go through the global Application.
  TApplication application(argc, argv);
  TFieldsProbe* probe = nullptr;
  Application->CreateForm(probe);
  Application->Run();
  return 0;
}
