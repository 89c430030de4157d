#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "edit/Import.h"

// The readers of each format, behind ImportQuestions. Each takes the text's lines (UTF-8, line
// ends gone), adds its questions to `import` numbered from 1, and says what it passed over in
// import.Notes.

// Whether the lines are this game's own set, which the editor opens as a set.
bool LooksLikeGameSet(const std::vector<std::string>& lines);

bool LooksLikeAiken(const std::vector<std::string>& lines);
void ReadAiken(const std::vector<std::string>& lines, TImport& import);

bool LooksLikeGift(const std::vector<std::string>& lines);
void ReadGift(const std::vector<std::string>& lines, TImport& import);

// False, and nothing read, when the lines are no table.
bool ReadSpreadsheet(const std::vector<std::string>& lines, TImport& import);

void ReadPastedText(const std::vector<std::string>& lines, TImport& import);

// A line that names the right answer of the question above it: "Ответ: б", "Правильный ответ —
// 2", "ANSWER: B"; `named` is what follows the colon or dash.
bool ReadMarkLine(std::string_view line, std::string_view& named);

// The texts made one line each as a set holds them, and the question made one of this game, or
// left out with the reasons (kept when a reader has given one). `place` names the question in
// the notes ("вопрос 3", "строка 12").
void FinishQuestion(TImportedQuestion& question, const std::string& place);

// Which answers a right-answer word names, from 0: by number or letter ("2", "б", "1, 3",
// "б) Волга"), up to `most` answers (past those given: an empty answer, added for the author to
// fill), else by an answer's own text. Empty when it names none. A number that is also another
// answer's text is read as a number, and said in the notes at `place`.
std::vector<int> RightAnswersNamed(TImportedQuestion& question, std::string_view word, int most,
                                   const std::string& place);

// The text on one line as a set holds it: lines joined with a space, tabs and other control
// characters made spaces, blanks around it gone.
std::string OnOneLine(std::string_view text);

// What the exports must write so that these readers read it back.
// "A. Дунай", "B) Волга": a Latin capital, "." or ")", a blank or the line's end.
bool ReadAikenLabel(std::string_view line, int& index, std::string_view& rest);
// "ANSWER: B", and as authors also write it ("answer: b", "ANSWER:B"); `exact` when as Moodle
// wants it.
bool ReadAikenAnswer(std::string_view line, int& index, bool& exact);
// A GIFT text with its marks escaped, and a format mark put before it where it begins with
// something that a reader would take for a mark of its own.
std::string GiftEscaped(std::string_view text);
