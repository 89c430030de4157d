#include "check/Causes.h"

#include "check/Wording.h"

namespace {

class TShiftFinder {
 public:
  TShiftFinder(const TFileText& text, const TSetTrace& trace) : text_(text), trace_(trace) {}

  // The cause of record i's reading wrong, if the lines show one.
  TShift Of(int i, bool failed) const {
    const TRecordTrace& record = trace_.Records[static_cast<std::size_t>(i - 1)];
    const int q = record.QuestionLine;
    const int n = record.NumberLine;
    if (n == 0) return {};
    const std::string& question = Line(q);
    // A line read as the number that holds more than a number, and reads as no answer 1..4: a
    // comment after a good number ("2 (или 3?)") is no sign of a shift.
    const int stored = record.Number.LowBits;
    const bool notANumberLine =
        !IsNumberLine(record.NumberLineText) &&
        (failed || !record.Number.IsWholeNumber || stored < 1 || stored > 4);

    if (IsBlankText(question) && notANumberLine) {
      return {i, q,
              "строка " + std::to_string(q) +
                  " пуста: " + (i == 1 ? "перед первым вопросом" : "между вопросами") +
                  " не должно быть пустых строк; игра читает её как вопрос " + std::to_string(i) +
                  ", а вопрос со строки " + std::to_string(n) + " — как номер правильного ответа"};
    }
    if (notANumberLine && (IsQuestionLine(record.NumberLineText) || IsNumberLine(Line(n + 1)))) {
      const std::string what =
          i == 1 ? " похожа на заголовок, но заголовка у набора не бывает"
                 : " лишняя: у вопроса " + std::to_string(i - 1) + ", похоже, пять ответов";
      return {i, q,
              "строка " + std::to_string(q) + " " + QuotedLine(trace_, question) + what +
                  "; игра читает её как вопрос " + std::to_string(i) + ", а вопрос со строки " +
                  std::to_string(n) + " — как номер правильного ответа; удалите её"};
    }
    if (IsNumberLine(question)) {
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
      if (line != 0 && IsQuestionLine(Line(line)) && IsNumberLine(Line(line + 1))) {
        return LostLine(i, line, answer);
      }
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
    TShift shift = finder.Of(i, stoppedAtBadNumber && i == records);
    if (shift.Record != 0) return shift;
  }
  return {};
}
