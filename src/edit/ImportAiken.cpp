// Moodle's Aiken format: a question line, answers "A. ..." / "B) ...", a line "ANSWER: B".
#include "check/Shown.h"
#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

bool IsLineBlank(char c) {
  return c == ' ' || c == '\t';
}

// The Latin letter a Russian one stands for where it looks the same ("ANSWER: В" typed on the
// Russian keyboard), or 0.
char LatinLookAlike(char32_t c) {
  switch (c) {
    case U'А':
    case U'а':
      return 'A';
    case U'В':
      return 'B';
    case U'С':
    case U'с':
      return 'C';
    case U'Е':
    case U'е':
      return 'E';
    default:
      return 0;
  }
}

// A question being read: its text lines, its answers and their labels' letters.
struct TOpenQuestion {
  TImportedQuestion Question;
  std::vector<int> Labels;
  bool Open = false;
};

class TAikenReader {
 public:
  TAikenReader(const std::vector<std::string>& lines, TImport& import)
      : Lines(lines), Import(import) {}

  void Read() {
    for (std::size_t i = 0; i < Lines.size(); ++i) ReadLine(i);
    Close();
  }

 private:
  void ReadLine(std::size_t i) {
    const int line = static_cast<int>(i) + 1;
    const std::string_view text = WithoutBlanks(Lines[i]);
    int index = 0;
    bool exact = true;
    std::string_view rest;
    if (text.empty()) {
      // A blank line between the question and its answers is allowed; after answers it ends
      // the question, which then has no ANSWER: line.
      if (Current.Open && (!Current.Question.Answers.empty() || !AnswersFollow(i))) Close();
    } else if (ReadAikenAnswer(text, index, exact)) {
      const std::string letter(1, static_cast<char>('A' + index));
      if (!Current.Open || Current.Question.Answers.empty()) {
        Import.Notes.push_back(LinePlace(line) + ": " + QuotedStart(text) +
                               " без вопроса и ответов перед ним пропущена");
        Close();
        return;
      }
      if (!exact) {
        Current.Question.Notes.push_back(LinePlace(line) + ": " + QuotedStart(text) +
                                         " — Moodle ждёт «ANSWER: " + letter + "»");
      }
      for (std::size_t a = 0; a < Current.Labels.size(); ++a) {
        if (Current.Labels[a] == index) Current.Question.RightOnes.push_back(static_cast<int>(a));
      }
      if (Current.Question.RightOnes.empty()) {
        Current.Question.Notes.push_back(LinePlace(line) + ": ответа " + letter + " у вопроса нет");
      }
      Close();
    } else if (Current.Open && ReadAikenLabel(text, index, rest)) {
      Current.Question.Answers.emplace_back(rest);
      Current.Labels.push_back(index);
    } else if (Current.Open && Current.Question.Answers.empty()) {
      Current.Question.Text += '\n';
      Current.Question.Text += text;
    } else {
      // A line after answers begins the next question: the one before had no ANSWER: line.
      Close();
      Current.Open = true;
      Current.Question.Line = line;
      Current.Question.Text = std::string(text);
    }
  }

  // Whether the next line that is not blank is an answer. Remembered for the blank lines up to
  // it, so that a long run of them is looked through once.
  bool AnswersFollow(std::size_t blank) {
    if (blank < NextFilled) return AnswerNext;
    NextFilled = blank + 1;
    while (NextFilled < Lines.size() && IsAllBlank(Lines[NextFilled])) ++NextFilled;
    int index = 0;
    std::string_view rest;
    AnswerNext =
        NextFilled < Lines.size() && ReadAikenLabel(WithoutBlanks(Lines[NextFilled]), index, rest);
    return AnswerNext;
  }

  void Close() {
    if (!Current.Open) return;
    TImportedQuestion& question = Current.Question;
    if (question.Answers.empty()) {
      Import.Notes.push_back(LinePlace(question.Line) + ": " +
                             QuotedStart(OnOneLine(question.Text)) +
                             " — ни ответов, ни «ANSWER:»: пропущено");
    } else {
      question.Number = static_cast<int>(Import.Questions.size()) + 1;
      FinishQuestion(question, QuestionPlace(question.Number));
      Import.Questions.push_back(std::move(question));
    }
    Current = TOpenQuestion();
  }

  const std::vector<std::string>& Lines;
  TImport& Import;
  TOpenQuestion Current;
  std::size_t NextFilled = 0;
  bool AnswerNext = false;
};

}  // namespace

bool ReadAikenLabel(std::string_view line, int& index, std::string_view& rest) {
  if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || (line[1] != '.' && line[1] != ')')) {
    return false;
  }
  if (line.size() > 2 && !IsLineBlank(line[2])) return false;
  index = line[0] - 'A';
  rest = WithoutBlanks(line.substr(2));
  return true;
}

bool ReadAikenAnswer(std::string_view line, int& index, bool& exact) {
  const std::string_view text = WithoutBlanks(line);
  if (Lowered(text.substr(0, 6)) != "answer") return false;
  std::size_t i = 6;
  while (i < text.size() && IsLineBlank(text[i])) ++i;
  if (i >= text.size() || text[i] != ':') return false;
  const std::size_t colon = i++;
  while (i < text.size() && IsLineBlank(text[i])) ++i;
  const std::u32string letter = CodePoints(text.substr(i));
  if (letter.size() != 1) return false;
  char latin = 0;
  if (letter[0] >= U'A' && letter[0] <= U'Z') {
    latin = static_cast<char>(letter[0]);
  } else if (letter[0] >= U'a' && letter[0] <= U'z') {
    latin = static_cast<char>(letter[0] - 32);
  } else {
    latin = LatinLookAlike(letter[0]);
  }
  if (latin == 0) return false;
  index = latin - 'A';
  exact = text.substr(0, 6) == "ANSWER" && colon == 6 && i == 8 && text[7] == ' ' &&
          letter[0] == static_cast<char32_t>(latin);
  return true;
}

// An ANSWER: line right after an answer "A. ...": no other format has that.
bool LooksLikeAiken(const std::vector<std::string>& lines) {
  const std::string* before = nullptr;
  for (const std::string& line : lines) {
    if (IsAllBlank(line)) continue;
    int index = 0;
    bool exact = false;
    std::string_view rest;
    if (before != nullptr && ReadAikenAnswer(line, index, exact) &&
        ReadAikenLabel(WithoutBlanks(*before), index, rest)) {
      return true;
    }
    before = &line;
  }
  return false;
}

void ReadAiken(const std::vector<std::string>& lines, TImport& import) {
  TAikenReader(lines, import).Read();
}
