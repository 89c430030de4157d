#pragma once
#include <array>
#include <string>
#include <vector>

// One question of a set as an author edits it: texts in UTF-8, each one line.
struct TQuestion {
  std::string Text;
  std::array<std::string, 4> Answers;  // a..d
  // 1..4 for a..d; any other number is kept as written and means no right answer.
  int Right = 0;

  bool HasRightAnswer() const { return Right >= 1 && Right <= 4; }
  friend bool operator==(const TQuestion& a, const TQuestion& b) {
    return a.Text == b.Text && a.Answers == b.Answers && a.Right == b.Right;
  }
  friend bool operator!=(const TQuestion& a, const TQuestion& b) { return !(a == b); }
};

using TQuestions = std::vector<TQuestion>;

// The parts of a record, in the order of its six lines.
enum class TField { Question = 0, Number = 1, AnswerA = 2, AnswerB, AnswerC, AnswerD };
constexpr int kRecordLines = 6;

// Where a line of a set file as the editor writes it lies: question 0.. and field; a line past
// the records gives the question count.
struct TPlace {
  int Question;
  TField Field;
};
inline TPlace PlaceOfLine(int line) {
  return {(line - 1) / kRecordLines, static_cast<TField>((line - 1) % kRecordLines)};
}
inline int LineOf(int question, TField field) {
  return question * kRecordLines + static_cast<int>(field) + 1;
}
