#include "check/Causes.h"

#include "check/Wording.h"

namespace {

class TShiftFinder {
 public:
  TShiftFinder(const TFileText& text, const TSetTrace& trace) : text_(text), trace_(trace) {}

  // The cause of record i's reading wrong, if the lines show one.
  TShift CauseOf(int i, bool failed) const {
    const TRecordTrace& record = trace_.Records[static_cast<std::size_t>(i - 1)];
    const int q = record.QuestionLine;
    const int n = record.NumberLine;
    if (n == 0) return {};
    const std::string& question = Line(q);
    const int stored = record.Number.LowBits;
    const bool numberReadsWrong =
        failed || !record.Number.IsWholeNumber || stored < 1 || stored > 4;
    // The line read as the number holds more than a number and gives no answer 1..4. A comment
    // after a good number ("2 (или 3?)") is no sign of a shift, and a number written wrong
    // ("3.", "3)") is a number, not a line out of place.
    const char first = record.NumberWord.empty() ? 0 : record.NumberWord[0];
    const bool notANumberLine =
        !IsNumberLine(record.NumberLineText) && numberReadsWrong && !(first >= '1' && first <= '4');

    if (IsBlankText(question) && notANumberLine) {
      return {i, q,
              "строка " + std::to_string(q) +
                  " пуста: " + (i == 1 ? "перед первым вопросом" : "между вопросами") +
                  " не должно быть пустых строк; игра читает её как вопрос " + std::to_string(i) +
                  ", а вопрос со строки " + std::to_string(n) + " — как номер правильного ответа"};
    }
    // The line read as the number is a question: it has a question mark, or its number follows
    // it (and is no answer of a list of numbers).
    const bool numberLineIsQuestion = IsQuestionLine(record.NumberLineText) ||
                                      (IsNumberLine(Line(n + 1)) && !IsNumberLine(Line(n + 2)));
    if (notANumberLine && numberLineIsQuestion) {
      const std::string what =
          i == 1 ? " похожа на заголовок, но заголовка у набора не бывает"
                 : " лишняя: у вопроса " + std::to_string(i - 1) + ", похоже, пять ответов";
      return {i, q,
              "строка " + std::to_string(q) + " " + QuotedLine(trace_, question) + what +
                  "; игра читает её как вопрос " + std::to_string(i) + ", а вопрос со строки " +
                  std::to_string(n) + " — как номер правильного ответа; удалите её"};
    }
    if (IsNumberLine(question) && numberReadsWrong) {
      if (i > 1 && IsQuestionLine(Line(q - 1))) return LostLine(i - 1, q - 1, 4);
      return {i, q,
              "вопрос " + std::to_string(i) + " — это строка " + std::to_string(q) + " " +
                  QuotedLine(trace_, question) +
                  ", похожая на номер правильного ответа: выше, похоже, пропущена или лишняя "
                  "строка"};
    }
    if (failed) return {};
    for (int answer = 1; answer <= 4; ++answer) {
      const int line = record.AnswerLines[static_cast<std::size_t>(answer - 1)];
      if (line == 0 || !IsQuestionLine(Line(line)) || !IsNumberLine(Line(line + 1))) continue;
      // The next question stands where answer d is read, and the number read is no answer: the
      // number line is the one missing, and answer a was read in its place.
      if (answer == 4 && numberReadsWrong) {
        return {i, n,
                "в строке " + std::to_string(n) + " должен быть номер правильного ответа вопроса " +
                    std::to_string(i) + ", а в ней " + QuotedLine(trace_, record.NumberLineText) +
                    " — похоже, номер пропущен: вставьте после вопроса строку с номером 1, 2, 3 "
                    "или 4"};
      }
      return LostLine(i, line, answer);
    }
    return {};
  }

 private:
  const std::string& Line(int line) const { return LineAt(text_, line); }

  // A question read as answer `answer` of record `i`: that record lacks lines.
  TShift LostLine(int i, int line, int answer) const {
    return {i + 1, line,
            "строка " + std::to_string(line) + " " + QuotedLine(trace_, Line(line)) +
                " похожа на вопрос, а игра читает её как ответ " + kAnswerLetters[answer - 1] +
                " вопроса " + std::to_string(i) + ": у вопроса " + std::to_string(i) +
                ", похоже, не хватает строки (нужны вопрос, номер правильного ответа и четыре "
                "ответа)"};
  }

  const TFileText& text_;
  const TSetTrace& trace_;
};

}  // namespace

TShift FindShift(const TFileText& text, const TSetTrace& trace, bool stoppedAtBadNumber) {
  const TShiftFinder finder(text, trace);
  const int records = static_cast<int>(trace.Records.size());
  for (int i = 1; i <= records; ++i) {
    TShift shift = finder.CauseOf(i, stoppedAtBadNumber && i == records);
    if (shift.Record != 0) return shift;
  }
  return {};
}
