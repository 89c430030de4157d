/*
 * Judges lines of a set file and words them for findings. Lines are judged on raw bytes, where
 * blanks are ASCII in either encoding; quoting needs UTF-8, so QuotedLine converts with AsText
 * before QuotedStart trims, shortens and passes the text to Quoted.
 */
#include "check/Wording.h"

#include <algorithm>

#include "check/Shown.h"
#include "core/TextEncoding.h"

const char* const kAnswerLetters = "abcd";

std::string Quoted(std::string_view utf8) {
  return "«" + Visible(utf8) + "»";
}

std::string AsText(const TSetTrace& trace, std::string_view bytes) {
  return trace.Utf8 ? std::string(bytes) : Cp1251ToUtf8(bytes);
}

std::string QuotedLine(const TSetTrace& trace, std::string_view bytes) {
  return QuotedStart(AsText(trace, bytes));
}

std::string QuotedStart(std::string_view utf8) {
  constexpr std::size_t kLongest = 60;
  const std::string text = Trimmed(utf8);
  const std::u32string points = CodePoints(text);
  if (points.size() <= kLongest) return Quoted(text);
  std::string start;
  // Counts characters, not bytes: 59 of them and the "…" make 60. Names in ⟨⟩ are put in
  // afterwards and can make the quote longer.
  for (std::size_t i = 0; i < kLongest - 1; ++i) AppendUtf8(start, points[i]);
  return Quoted(Trimmed(start) + "…");
}

namespace {

bool IsBlank(char c) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and Cyrillic
  // letters would pass for blanks.
  return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::string Trimmed(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  // In a text of blanks alone, first is the end and last the beginning, so the range must not be
  // used.
  return first < last ? std::string(first, last) : std::string();
}

bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsBlank);
}

bool IsNumberLine(std::string_view text) {
  const std::string word = Trimmed(text);
  return !word.empty() && word.size() <= 12 && ParseRightAnswer(word).IsWholeNumber;
}

bool IsQuestionLine(std::string_view text) {
  const std::string trimmed = Trimmed(text);
  return !trimmed.empty() && trimmed.back() == '?';
}

std::string Questions(int first, int last) {
  if (first == last) return "вопрос " + std::to_string(first);
  return "вопросы " + std::to_string(first) + "–" + std::to_string(last);
}

const char* Plural(long count, const char* one, const char* few, const char* many) {
  const long tens = count % 100, units = count % 10;
  // The teens come before the units: 11 and 112 take many, while 21 takes one and 22 few.
  if (tens >= 11 && tens <= 14) return many;
  if (units == 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}
