#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "check/Wording.h"  // QuotedStart: texts in notes are quoted as the checker quotes them

// What the importers of every format share: lines, blanks, words an author types, the labels of
// answers. Texts are UTF-8.

// The lines of a text without their ends, whichever they are (CR LF, LF, a lone CR).
std::vector<std::string> SplitLines(std::string_view text);

// The text without the blanks around it: spaces, tabs, no-break spaces, stray byte-order marks.
std::string_view WithoutBlanks(std::string_view text);
bool IsAllBlank(std::string_view text);

// Small letters for Latin and Russian capitals. Each character keeps its size in bytes, so that a
// place found in the lowered text is the same place in the text.
std::string Lowered(std::string_view utf8);

// "строка 12", "вопрос 3": where a note points, in the file's own terms.
std::string LinePlace(int line);
std::string QuestionPlace(int number);

// "a".."d" as the editor names answers, and on for a fifth and further.
std::string AnswerLetter(int index);

// How an answer is labelled: "а)", "B.", "3)".
enum class TLabelScript { Latin, Cyrillic, Digit };
struct TAnswerLabel {
  TLabelScript Script = TLabelScript::Latin;
  char Mark = ')';        // ')' or '.'
  int Index = 0;          // 0 for a, а, 1
  std::string_view Rest;  // the answer after it, without the blanks before it
};

// The label at the start of a (trimmed) line. A label with "." needs a blank or the line's end
// after it, so that "А.С. Пушкин" and "1.5 литра" are no labels; one with ")" does not.
bool ReadLabel(std::string_view line, TAnswerLabel& label);

// Which answers a word names, from 0: "б", "B", "2", "в)", "1, 3". Empty when it is no such word.
std::vector<int> NamedAnswers(std::string_view word);
