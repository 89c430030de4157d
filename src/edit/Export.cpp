// A set as Moodle imports it, written so that ImportQuestions reads it back the same.
#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// A text on its line: control characters, which no set holds, made spaces.
std::string Flat(const std::string& text) {
  std::string flat = text;
  for (char& c : flat) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return flat;
}

// What keeps a question out of an Aiken file: Moodle reads an Aiken question from one line, its
// answers from lines that each begin "A. ", and needs a right answer.
std::vector<std::string> AikenCannotHold(const TQuestion& question) {
  std::vector<std::string> reasons;
  if (!question.HasRightAnswer()) reasons.emplace_back("верный ответ не выбран");
  bool broken = HasLineBreak(question.Text);
  for (const std::string& answer : question.Answers) broken = broken || HasLineBreak(answer);
  if (broken) reasons.emplace_back("текст в несколько строк");
  const std::string flat = Flat(question.Text);
  const std::string_view text = WithoutBlanks(flat);
  int index = 0;
  bool exact = false;
  std::string_view rest;
  if (text.empty()) {
    reasons.emplace_back("текст вопроса пуст");
  } else if (ReadAikenLabel(text, index, rest) || ReadAikenAnswer(text, index, exact)) {
    reasons.emplace_back("текст вопроса начинается как строка ответа («A. », «ANSWER:»)");
  }
  for (std::size_t i = 0; i < question.Answers.size(); ++i) {
    if (IsAllBlank(Flat(question.Answers[i]))) {
      reasons.push_back("ответ " + AnswerLetter(static_cast<int>(i)) + " пуст");
    }
  }
  return reasons;
}

std::string Joined(const std::vector<std::string>& reasons) {
  std::string joined;
  for (const std::string& reason : reasons) joined += (joined.empty() ? "" : ", ") + reason;
  return joined;
}

}  // namespace

TExport ExportAiken(const TQuestions& questions) {
  TExport exported;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const TQuestion& question = questions[i];
    const std::vector<std::string> reasons = AikenCannotHold(question);
    if (!reasons.empty()) {
      exported.Notes.push_back(QuestionPlace(static_cast<int>(i) + 1) +
                               ": в Aiken не записан: " + Joined(reasons));
      continue;
    }
    if (!exported.Text.empty()) exported.Text += '\n';
    exported.Text += Flat(question.Text) + '\n';
    for (std::size_t a = 0; a < question.Answers.size(); ++a) {
      exported.Text += static_cast<char>('A' + a);
      exported.Text += ". " + Flat(question.Answers[a]) + '\n';
    }
    exported.Text += "ANSWER: ";
    exported.Text += static_cast<char>('A' + question.Right - 1);
    exported.Text += '\n';
  }
  return exported;
}

TExport ExportGift(const TQuestions& questions) {
  TExport exported;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const TQuestion& question = questions[i];
    const std::string place = QuestionPlace(static_cast<int>(i) + 1);
    if (!question.HasRightAnswer()) {
      // Moodle refuses a question of choices none of which is right.
      exported.Notes.push_back(place + ": в GIFT не записан: верный ответ не выбран");
      continue;
    }
    if (!exported.Text.empty()) exported.Text += '\n';
    exported.Text +=
        "::Вопрос " + std::to_string(i + 1) + "::" + GiftEscaped(question.Text) + " {\n";
    for (std::size_t a = 0; a < question.Answers.size(); ++a) {
      exported.Text += static_cast<int>(a) + 1 == question.Right ? '=' : '~';
      exported.Text += GiftEscaped(question.Answers[a]) + '\n';
    }
    exported.Text += "}\n";
  }
  return exported;
}
