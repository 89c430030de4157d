/*
 * Cuts text into lines, trims blanks, lowers letters and reads answer labels, working on UTF-8
 * bytes. Labels and the words that name answers both pass through FirstCharacter and LetterIndex,
 * so Latin and Russian letters of either case become indexes from 0. Nothing is kept between
 * calls. The views handed back, the label's Rest included, point into the caller's text, which
 * must outlive them.
 */
#include "edit/ImportLines.h"

#include "check/Shown.h"
#include "core/TextEncoding.h"

namespace {

// Russian letters in the order that lists of answers use (а б в г д е ж ...), without those that
// never label one (ё, й, ъ, ы, ь).
constexpr std::u32string_view kCyrillicOrder = U"абвгдежзиклмнопрстуфхцчшщэюя";

// Compared as whole sequences, because a single byte may belong to a letter: "Р" is D0 A0 and also
// ends in A0.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// The size in bytes of the blank at the start (or the end) of the text; 0 for none.
std::size_t LeadingBlank(std::string_view text) {
  if (!text.empty() && IsAsciiBlank(text.front())) return 1;
  for (const std::string_view blank : {kNoBreakSpace, kByteOrderMark}) {
    if (text.substr(0, blank.size()) == blank) return blank.size();
  }
  return 0;
}

std::size_t TrailingBlank(std::string_view text) {
  if (!text.empty() && IsAsciiBlank(text.back())) return 1;
  for (const std::string_view blank : {kNoBreakSpace, kByteOrderMark}) {
    // The size is checked first, since the unsigned subtraction would wrap on a shorter text and
    // substr would throw.
    if (text.size() >= blank.size() && text.substr(text.size() - blank.size()) == blank) {
      return blank.size();
    }
  }
  return 0;
}

// The character at the start of well-formed UTF-8 and its size in bytes; 0 for an empty text.
char32_t FirstCharacter(std::string_view text, std::size_t& size) {
  size = 0;
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length: "б" starts with D0, so 2. A character cut off by the end of
  // the text is clamped to what is left. The size is at least 1 for a text that isn't empty, which
  // keeps the loop in Lowered moving.
  size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (size > text.size()) size = text.size();
  const std::u32string decoded = CodePoints(text.substr(0, size));
  return decoded.empty() ? 0 : decoded[0];
}

char32_t LowerCharacter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // Capitals and small letters lie 32 apart here as in Latin: U+0410 becomes U+0430. Ё is outside
  // that run and needs its own case.
  if (c >= U'А' && c <= U'Я') return c + 32;
  if (c == U'Ё') return U'ё';
  return c;
}

// The place of a letter in its alphabet (a = 0, а = 0), or -1; `script` says which.
int LetterIndex(char32_t c, TLabelScript& script) {
  const char32_t lower = LowerCharacter(c);
  if (lower >= U'a' && lower <= U'z') {
    script = TLabelScript::Latin;
    return static_cast<int>(lower - U'a');
  }
  // Skipped letters take no index: и is 8 and к is 9, as й is left out. When nothing is found,
  // script keeps its old value.
  const std::size_t place = kCyrillicOrder.find(lower);
  if (place == std::u32string_view::npos) return -1;
  script = TLabelScript::Cyrillic;
  return static_cast<int>(place);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF counts as one end, so it adds no empty line between. Real empty lines are kept, and
    // index + 1 remains the line's number in the file.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A line end that closes the text starts no further line: "a\n" gives one line, and an empty
  // text gives none.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string_view WithoutBlanks(std::string_view text) {
  // Takes off one blank per turn, so mixed runs of one-, two- and three-byte blanks all go.
  for (std::size_t size; (size = LeadingBlank(text)) > 0;) text.remove_prefix(size);
  for (std::size_t size; (size = TrailingBlank(text)) > 0;) text.remove_suffix(size);
  return text;
}

bool IsAllBlank(std::string_view text) {
  return WithoutBlanks(text).empty();
}

std::string Lowered(std::string_view utf8) {
  std::string lowered;
  lowered.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t size = 0;
    const char32_t c = FirstCharacter(utf8.substr(i), size);
    const char32_t lower = LowerCharacter(c);
    // Characters that don't change are copied byte for byte. ReadMarkLine matches a word in the
    // lowered text and cuts the original at the same offset, so the lengths must agree.
    if (lower == c) {
      lowered.append(utf8.substr(i, size));
    } else {
      AppendUtf8(lowered, lower);
    }
    i += size;
  }
  return lowered;
}

std::string LinePlace(int line) {
  return "строка " + std::to_string(line);
}

std::string QuestionPlace(int number) {
  return "вопрос " + std::to_string(number);
}

std::string AnswerLetter(int index) {
  // Index 25 gives "z"; past the alphabet the answer is numbered from 1, so 26 gives "27".
  if (index >= 0 && index < 26) return std::string(1, static_cast<char>('a' + index));
  return std::to_string(index + 1);
}

// A false result may leave label partly overwritten, so its fields count only after true.
bool ReadLabel(std::string_view line, TAnswerLabel& label) {
  std::size_t size = 0;
  if (!line.empty() && IsDigit(line[0])) {
    while (size < line.size() && size < 3 && IsDigit(line[size])) ++size;
    // Up to three digits are read so that a number too long shows itself: "123)" has size 3 and is
    // refused, while "12)" gives index 11. The cap also keeps stoi from overflowing.
    const int number = std::stoi(std::string(line.substr(0, size)));
    if (size > 2 || number < 1) return false;
    label.Script = TLabelScript::Digit;
    label.Index = number - 1;
  } else {
    label.Index = LetterIndex(FirstCharacter(line, size), label.Script);
    if (label.Index < 0) return false;
  }
  // The mark must directly follow the one letter or the number, so "ab)" is no label.
  if (size >= line.size() || (line[size] != ')' && line[size] != '.')) return false;
  label.Mark = line[size];
  const std::string_view rest = line.substr(size + 1);
  if (label.Mark == '.' && !rest.empty() && LeadingBlank(rest) == 0) return false;
  label.Rest = WithoutBlanks(rest);
  return true;
}

// All or nothing: one part that names no answer empties the whole result, so a sentence isn't half
// read as answers. Repeats are kept, and the caller must check indexes against its number of
// answers.
std::vector<int> NamedAnswers(std::string_view word) {
  std::vector<int> named;
  std::string_view rest = WithoutBlanks(word);
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(",; \t");
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Neighbouring separators leave empty parts: "1, 3" splits into "1", "" and "3" and gives {0,
    // 2}.
    if (part.empty()) continue;
    if (part.back() == ')' || part.back() == '.') part.remove_suffix(1);
    if (!part.empty() && part.size() <= 2 && IsDigit(part[0]) &&
        (part.size() == 1 || IsDigit(part[1]))) {
      const int number = std::stoi(std::string(part));
      if (number < 1) return {};
      named.push_back(number - 1);
      continue;
    }
    std::size_t size = 0;
    TLabelScript script = TLabelScript::Latin;
    const int index = LetterIndex(FirstCharacter(part, size), script);
    // The letter has to be the whole part: "в" gives 2, but "да" is four bytes against a size of 2
    // and is refused. Three digits also end here and fail.
    if (index < 0 || size != part.size()) return {};
    named.push_back(index);
  }
  return named;
}
