#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "edit/SetDocument.h"

// Questions an author already has elsewhere: a spreadsheet's rows (CSV, or cells copied as
// tab-separated text), Moodle's Aiken and GIFT files, text pasted from a document. The format is
// told from the content, never from a file's name.
enum class TImportFormat { GameSet, Spreadsheet, Aiken, Gift, PastedText };

// One question as the file gives it, and what it becomes in this game.
struct TImportedQuestion {
  // Where it begins in the file: a line (a row of a spreadsheet) from 1.
  int Line = 0;
  // Its place among the file's questions, from 1 ("вопрос 7").
  int Number = 0;
  std::string Text;
  // Every answer the file gives, in its order, and which of them are marked right (from 0).
  std::vector<std::string> Answers;
  std::vector<int> RightOnes;
  // The question as it goes into a set: up to four answers, missing ones empty, Right 1..4.
  // Meaningful only when Taken().
  TQuestion Question;
  // What was done to make it a question of this game, in the file's own terms ("строка 12: текст
  // в две строки соединён в одну", "вопрос 3: ответов 3, в игре их 4; ответ d пуст").
  std::vector<std::string> Notes;
  // Why it cannot become one as it stands, in the file's own terms ("строка 14: 5 ответов, в игре
  // их 4", "вопрос 7: верный ответ не отмечен", "строка 3: верных ответов два"); empty when taken.
  std::string LeftOut;

  bool Taken() const { return LeftOut.empty(); }
};

struct TImport {
  TImportFormat Format = TImportFormat::PastedText;
  // How the file was read, for the author: "Aiken", "GIFT", "CSV, разделитель «;»", "ячейки
  // таблицы", "текст".
  std::string FormatName;
  // Of the whole file: the encoding, a header row, lines passed over.
  std::vector<std::string> Notes;
  std::vector<TImportedQuestion> Questions;
  // Why nothing could be read (no text, no question found); empty otherwise.
  std::string Problem;
};

// Large enough for thousands of questions: a file past it is no list of questions.
constexpr std::size_t kLargestQuestionFile = 16u << 20;

// Reads the questions of a file's bytes or of pasted text. The encoding is told as the checker
// tells a set's: UTF-8 with or without a byte-order mark, UTF-16 by its mark, else Windows-1251.
// A file in this game's own set format gives Format GameSet and no questions: it opens as a set.
TImport ImportQuestions(std::string_view bytes);

// Makes a question left out (more than four answers, two right ones, none marked) a question of
// this game: `keep` are the four of its Answers to keep, in order (from 0; -1 for an empty
// answer), `right` which of those four is right (1..4). False, and nothing changed, where the
// choice names no answer of the question or repeats one.
bool KeepAnswers(TImportedQuestion& question, const std::array<int, 4>& keep, int right);

// A set for another program: Moodle's Aiken or GIFT, UTF-8, LF line ends. Importing the text
// back gives the same questions. A question that the format cannot hold (Aiken: no right answer
// or a text on two lines cannot be) is said in Notes, in the checker's style ("вопрос 3: ...").
struct TExport {
  std::string Text;
  std::vector<std::string> Notes;
};
TExport ExportAiken(const TQuestions& questions);
TExport ExportGift(const TQuestions& questions);
