// Questions pasted from a document: a question line, answer lines with labels ("а)", "A.", "1)")
// or without (a word processor's own numbering is lost on copying), the right one marked by a
// leading "*" or a line "Ответ: б".
#include <algorithm>
#include <map>

#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

struct TPastedLine {
  int Number = 0;
  std::string_view Whole;  // trimmed
  std::string_view Text;   // without a star before it
  bool Star = false;
  bool Labelled = false;
  TAnswerLabel Label;
  bool StarAfterLabel = false;  // "б) *Волга"
  bool Mark = false;            // "Ответ: б"
  std::string_view Named;
  int Numbered = 0;  // the number of a question line "3. ...", "Вопрос 3."
};

std::string_view AfterStar(std::string_view text, bool& star) {
  if (!text.empty() && text[0] == '*') {
    star = true;
    return WithoutBlanks(text.substr(1));
  }
  return text;
}

// "Вопрос 3.", "3.", "3)": the number a question line begins with, and the text after it.
int QuestionNumber(std::string_view text, std::string_view* rest = nullptr) {
  const std::string lowered = Lowered(text);
  for (const std::string_view word : {"вопрос", "question"}) {
    if (lowered.compare(0, word.size(), word) != 0) continue;
    std::string_view after = text.substr(word.size());
    while (!after.empty() && (after[0] == ' ' || after[0] == '\t')) after.remove_prefix(1);
    if (after.substr(0, 3) == "№") after.remove_prefix(3);
    after = WithoutBlanks(after);
    std::size_t digits = 0;
    while (digits < after.size() && digits < 4 && after[digits] >= '0' && after[digits] <= '9') {
      ++digits;
    }
    if (digits == 0 || digits == 4) return 0;
    const int number = std::stoi(std::string(after.substr(0, digits)));
    after.remove_prefix(digits);
    if (!after.empty() && std::string_view(".:)").find(after[0]) != std::string_view::npos) {
      after.remove_prefix(1);
    }
    if (rest != nullptr) *rest = WithoutBlanks(after);
    return number;
  }
  TAnswerLabel label;
  if (!ReadLabel(text, label) || label.Script != TLabelScript::Digit) return 0;
  if (rest != nullptr) *rest = label.Rest;
  return label.Index + 1;
}

TPastedLine Classified(int number, std::string_view line) {
  TPastedLine pasted;
  pasted.Number = number;
  pasted.Whole = WithoutBlanks(line);
  pasted.Mark = ReadMarkLine(pasted.Whole, pasted.Named);
  pasted.Numbered = QuestionNumber(pasted.Whole);
  pasted.Text = AfterStar(pasted.Whole, pasted.Star);
  if (ReadLabel(pasted.Text, pasted.Label)) {
    pasted.Labelled = true;
    pasted.Label.Rest = AfterStar(pasted.Label.Rest, pasted.StarAfterLabel);
  }
  return pasted;
}

bool SameStyle(const TAnswerLabel& a, const TAnswerLabel& b) {
  return a.Script == b.Script && a.Mark == b.Mark;
}

using TBlock = std::vector<TPastedLine>;

class TPastedReader {
 public:
  explicit TPastedReader(TImport& import) : Import(import) {}

  void Read(const TBlock& block) {
    FindSegmentEnds(block);
    std::size_t pos = 0;
    while (pos < block.size()) {
      if (block[pos].Mark) {
        MarkPending(block[pos]);
        ++pos;
        continue;
      }
      pos = ReadQuestion(block, pos);
    }
  }

 private:
  // The question that begins at `pos`; where the next begins.
  std::size_t ReadQuestion(const TBlock& block, std::size_t pos) {
    Pending = -1;
    // A title right above question 1 is no part of it; answers "1)", "2)" are no question 1.
    if (pos + 1 < block.size() && block[pos].Numbered == 0 && block[pos + 1].Numbered == 1 &&
        LabelledStart(block, pos + 1) != pos + 1) {
      PassOver(block[pos]);
      ++pos;
    }
    const std::size_t first = pos;
    TImportedQuestion question;
    question.Line = block[pos].Number;
    std::string_view text = block[pos].Whole;
    const int number = QuestionNumber(text, &text);
    question.Text = std::string(text);
    ++pos;
    const std::size_t labelled = LabelledStart(block, pos);
    if (labelled != kNone) {
      for (; pos < labelled; ++pos) {
        question.Text += '\n';
        question.Text += block[pos].Whole;
      }
      const TAnswerLabel& style = block[pos].Label;
      for (int index = 0; pos < block.size() && block[pos].Labelled && !block[pos].Mark &&
                          SameStyle(block[pos].Label, style) && block[pos].Label.Index == index;
           ++index, ++pos) {
        AddAnswer(question, block[pos].Label.Rest, block[pos].Star || block[pos].StarAfterLabel);
      }
    } else {
      // Unlabelled: up to the mark line, or the next question's number. Lines that come in
      // fives are questions of four answers each.
      const std::size_t end = std::min(NextMark[pos], number == 0 ? kNone : NextNumber[first]);
      const std::size_t count = end - pos;
      if (count == 5 && end == block.size() && IsRecordOfASet(block, pos)) {
        // A set's record with blank lines between records: the number line says which is right.
        question.RightOnes.push_back(block[pos].Whole[0] - '1');
        question.Notes.push_back(LinePlace(block[pos].Number) +
                                 ": номер верного ответа прочитан, как в наборе игры");
        ++pos;
      }
      const std::size_t left = end - pos;
      // One line under another is no question with a choice: prose, a heading.
      const std::size_t take = left > 4 && (left + 1) % 5 == 0 ? 4 : left < 2 ? 0 : left;
      for (std::size_t i = 0; i < take; ++i, ++pos) {
        AddAnswer(question, block[pos].Text, block[pos].Star);
      }
    }
    if (question.Answers.empty()) {
      PassOver(question.Line, question.Text);
      return pos;
    }
    question.Number = static_cast<int>(Import.Questions.size()) + 1;
    Import.Questions.push_back(std::move(question));
    Pending = static_cast<int>(Import.Questions.size()) - 1;
    if (pos < block.size() && block[pos].Mark) MarkPending(block[pos++]);
    return pos;
  }

  // For each line of the block, the first mark line from it on, and for a numbered question line
  // the first line after it numbered one more: found once, so that a long block is read in one
  // pass.
  void FindSegmentEnds(const TBlock& block) {
    NextMark.assign(block.size() + 1, block.size());
    NextNumber.assign(block.size(), block.size());
    std::map<int, std::size_t> numbered;  // a number, and the first line below with it
    for (std::size_t i = block.size(); i-- > 0;) {
      NextMark[i] = block[i].Mark ? i : NextMark[i + 1];
      if (block[i].Numbered == 0) continue;
      const auto next = numbered.find(block[i].Numbered + 1);
      if (next != numbered.end()) NextNumber[i] = next->second;
      numbered[block[i].Numbered] = i;
    }
  }

  // Where answers labelled from the first ("а)", "A.", "1)") begin: at `pos`, or a line or two
  // below when the question takes more than one line.
  static std::size_t LabelledStart(const TBlock& block, std::size_t pos) {
    for (std::size_t j = pos; j < block.size() && j < pos + 3 && !block[j].Mark; ++j) {
      const TPastedLine& line = block[j];
      if (!line.Labelled || line.Label.Index != 0) continue;
      if (j + 1 == block.size() || block[j + 1].Mark ||
          (block[j + 1].Labelled && SameStyle(block[j + 1].Label, line.Label) &&
           block[j + 1].Label.Index == 1)) {
        return j;
      }
    }
    return kNone;
  }

  // A number 1..4 and four answers, none starred: six lines of a set as the game writes them.
  static bool IsRecordOfASet(const TBlock& block, std::size_t pos) {
    const std::string_view number = block[pos].Whole;
    if (number.size() != 1 || number[0] < '1' || number[0] > '4') return false;
    for (std::size_t i = pos; i < pos + 5; ++i) {
      if (block[i].Star) return false;
    }
    return true;
  }

  static void AddAnswer(TImportedQuestion& question, std::string_view text, bool star) {
    if (star) question.RightOnes.push_back(static_cast<int>(question.Answers.size()));
    question.Answers.emplace_back(text);
  }

  // A mark line names the right answer of the question right above it.
  void MarkPending(const TPastedLine& mark) {
    if (Pending < 0) {
      Import.Notes.push_back(LinePlace(mark.Number) + ": " + QuotedStart(mark.Whole) +
                             " — вопроса с ответами над ней нет: строка пропущена");
      return;
    }
    TImportedQuestion& question = Import.Questions[static_cast<std::size_t>(Pending)];
    Pending = -1;
    const std::vector<int> named = RightAnswersNamed(
        question, mark.Named, static_cast<int>(question.Answers.size()), LinePlace(mark.Number));
    if (named.empty()) {
      question.Notes.push_back(LinePlace(mark.Number) + ": " + QuotedStart(mark.Whole) +
                               " — такого ответа у вопроса нет");
    }
    question.RightOnes.insert(question.RightOnes.end(), named.begin(), named.end());
  }

  void PassOver(const TPastedLine& line) { PassOver(line.Number, std::string(line.Whole)); }
  void PassOver(int line, const std::string& text) {
    Import.Notes.push_back(LinePlace(line) + ": " + QuotedStart(OnOneLine(text)) +
                           " — ответов нет: пропущено");
  }

  static constexpr std::size_t kNone = std::string_view::npos;
  TImport& Import;
  int Pending = -1;  // the question a mark line below it would mark
  std::vector<std::size_t> NextMark;
  std::vector<std::size_t> NextNumber;
};

}  // namespace

bool ReadMarkLine(std::string_view text, std::string_view& named) {
  static constexpr std::string_view kWords[] = {
      "правильный ответ", "правильные ответы", "верный ответ", "верные ответы", "ответы", "ответ",
      "correct answer",   "answers",           "answer"};
  const std::string lowered = Lowered(text);  // the same byte offsets as the text
  for (const std::string_view word : kWords) {
    if (lowered.compare(0, word.size(), word) != 0) continue;
    std::string_view rest = text.substr(word.size());
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
    bool punctuated = false;
    for (const std::string_view dash : {":", "-", "–", "—"}) {
      if (!punctuated && rest.substr(0, dash.size()) == dash) {
        rest.remove_prefix(dash.size());
        punctuated = true;
      }
    }
    named = WithoutBlanks(rest);
    return punctuated && !named.empty();
  }
  return false;
}

void ReadPastedText(const std::vector<std::string>& lines, TImport& import) {
  TPastedReader reader(import);
  TBlock block;
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    if (i == lines.size() || IsAllBlank(lines[i])) {
      reader.Read(block);
      block.clear();
      continue;
    }
    block.push_back(Classified(static_cast<int>(i) + 1, lines[i]));
  }
  for (TImportedQuestion& question : import.Questions) {
    FinishQuestion(question, QuestionPlace(question.Number));
  }
}
