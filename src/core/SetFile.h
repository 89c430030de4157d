#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/QuestionStore.h"

class TByteSource;

// A set file is up to 15 records of six lines: question, number of the right answer (1..4),
// answers a, b, c and d. Lines end at LF; every CR is left out of the text. A Ctrl-Z ends the
// file. A file whose texts are all valid UTF-8 (a leading byte-order mark is dropped) is read as
// UTF-8, any other as Windows-1251.

// What a right-answer word reads as: a whole number or not, and the low 8 bits to store.
struct TRightAnswerText {
  bool IsWholeNumber;
  std::uint8_t LowBits;
};

// Reads one word (at most 32 characters, none of them a blank or control character): an
// optional sign, then decimal digits within the signed 32-bit range, or "$", "x" or "0x" and
// hexadecimal digits that fit 32 bits. A word that is no whole number gives the low 8 bits of
// its leading digits without the sign.
TRightAnswerText ParseRightAnswer(std::string_view word);

// Where the loader found each line of one record. Lines count from 1 as the loader reads them
// (an LF ends a line); a line read at the end of the file has the number of the last line.
struct TRecordTrace {
  int QuestionLine = 0;
  // The line of the right-answer word; 0 when the file ended before any word.
  int NumberLine = 0;
  std::string NumberWord;
  // The whole line the word stands on, its CRs left out, as the file's bytes.
  std::string NumberLineText;
  TRightAnswerText Number{true, 0};
  // 0 for an answer the loader did not reach.
  std::array<int, 4> AnswerLines{};
};

// What the loader saw in a set file, for the set authors' checker.
struct TSetTrace {
  bool Utf8 = false;
  char Utf16 = 0;  // 'L' or 'B' for a UTF-16 file (read as UTF-8 from its mark on), else 0
  bool ByteOrderMark = false;
  // The line ends read: CR LF and LF alone; and CRs inside a line, which join its two sides.
  int CrLfEnds = 0;
  int LfEnds = 0;
  int JoiningCrs = 0;
  int FirstJoiningCrLine = 0;
  // The line of the Ctrl-Z that ended the file, 0 when none; the bytes after it are never read.
  int CtrlZLine = 0;
  std::uint64_t BytesAfterCtrlZ = 0;
  // Lines longer than the loader keeps, which it cut.
  std::vector<int> CutLines;
  // Where a file whose texts began as UTF-8 turns out not to be UTF-8; 0 when not so.
  int Utf8BrokenLine = 0;
  // One per record begun, in order; the last one is cut short when the load failed.
  std::vector<TRecordTrace> Records;
  // The line where reading stopped (at the end of the file, its last line), and whether anything
  // but blanks was left after record 15.
  int StopLine = 1;
  bool TextLeftUnread = false;
};

// Reads the records of a set file into the store, slot 1 upwards, and describes them in the trace
// when one is given. Reading stops after the fifteenth record, so what follows it costs nothing.
// A line keeps at most its first 4 KiB. A file with a UTF-16 byte-order mark is read as UTF-16;
// in any other, only the stored texts decide the encoding.
// Throws EInOutError(106) after storing the question and the number of a record whose
// right-answer word is no whole number; its answers and later slots keep their old values.
// Throws other EInOutErrors when reading fails, before anything is stored.
void ReadQuestionSet(TQuestionStore& store, TByteSource& source, TSetTrace* trace = nullptr);
void ReadQuestionSet(TQuestionStore& store, std::string_view fileBytes, TSetTrace* trace = nullptr);

// The file name of set n: "1.txt" .. "6.txt".
std::string SetFileName(std::uint8_t n);

// Reads set file n from the folder into the store. Where the exact name is missing, a name
// that differs only in letter case is used. Throws EInOutError when the file cannot be read
// (the store is then unchanged) or holds a bad number (see ReadQuestionSet).
void LoadQuestionSet(TQuestionStore& store, std::uint8_t n, const std::string& folder = ".");

// Reads the set file at the path into the store, as LoadQuestionSet does; the path is used as
// it stands.
void LoadQuestionSetFile(TQuestionStore& store, const std::string& path,
                         TSetTrace* trace = nullptr);
