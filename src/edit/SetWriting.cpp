/*
 * Builds the bytes of a set file twice in one pass, as UTF-8 and as Windows-1251, and chooses
 * between them at the end. A single character without a Windows-1251 byte makes the whole file
 * UTF-8. A field's number is its line within the question, the order LinesOf fixes, and PlaceName
 * turns that number back into words.
 */
#include "edit/SetWriting.h"

#include "check/Shown.h"
#include "core/TextEncoding.h"

namespace {

const char* const kCrLf = "\r\n";

// The texts of a question in the order of its lines, the number as written.
std::vector<std::string> LinesOf(const TQuestion& question) {
  return {question.Text,       std::to_string(question.Right),
          question.Answers[0], question.Answers[1],
          question.Answers[2], question.Answers[3]};
}

// The text in Windows-1251; false where a character has no byte, which is then named.
bool ToCp1251Text(const std::string& utf8, std::string& out, char32_t& missing) {
  for (const char32_t c : CodePoints(utf8)) {
    const int byte = ToCp1251(c);
    if (byte < 0) {
      // What was converted before this character stays in out; WriteSet can leave it there, since
      // one miss discards the whole Windows-1251 text.
      missing = c;
      return false;
    }
    out += static_cast<char>(byte);
  }
  return true;
}

}  // namespace

TWrittenSet WriteSet(const TQuestions& questions) {
  TWrittenSet set;
  std::string cp1251;
  for (int q = 0; q < static_cast<int>(questions.size()); ++q) {
    const std::vector<std::string> lines = LinesOf(questions[static_cast<std::size_t>(q)]);
    for (int field = 0; field < kRecordLines; ++field) {
      const std::string& text = lines[static_cast<std::size_t>(field)];
      set.Bytes += text;
      set.Bytes += kCrLf;
      char32_t missing = 0;
      if (!ToCp1251Text(text, cp1251, missing)) {
        set.Missing.push_back({q, static_cast<TField>(field), missing});
      }
      cp1251 += kCrLf;
    }
  }
  set.Utf8 = !set.Missing.empty();
  if (!set.Utf8) set.Bytes = std::move(cp1251);
  return set;
}

std::string PlaceName(int question, TField field) {
  const std::string number = std::to_string(question + 1);
  switch (field) {
    case TField::Question:
      return "вопрос " + number;
    case TField::Number:
      return "номер правильного ответа вопроса " + number;
    default:
      // The answers are fields 2 to 5, after the text and the number, so field 3 picks letter 1 of
      // "abcd", b.
      return std::string("ответ ") + "abcd"[static_cast<int>(field) - 2] + " вопроса " + number;
  }
}
