/*
 * Turns text from set files into forms that can be quoted, searched or compared, working on code
 * points so that a Cyrillic letter counts as one character, not two bytes. Functions that take
 * UTF-8 decode it with CodePoints and build their result with AppendUtf8. Visible and MixedWord
 * share ForEachWord and VisiblePoints, which bring hidden differences out; Reading does the
 * reverse and folds them away. No state is kept between calls.
 */
#include "check/Shown.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/AccessKey.h"
#include "core/TextEncoding.h"

namespace {

bool IsCyrillic(char32_t c) {
  return c >= 0x400 && c <= 0x4FF;
}

bool IsLatin(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsLetter(char32_t c) {
  return IsCyrillic(c) || IsLatin(c);
}

// An empty result means the character can be shown as it is, so callers use it both as the test
// and as the text.
std::string Named(char32_t c) {
  switch (c) {
    case U'\t':
      return "⟨табуляция⟩";
    case 0xA0:
      return "⟨неразрывный пробел⟩";
    case 0xAD:
      return "⟨мягкий перенос⟩";
    default:
      break;
  }
  // Blanks, controls, and the marks that change the direction of what follows or join letters.
  const bool invisible = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x34F ||
                         c == 0x61C || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
                         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
                         c == 0xFEFF || c == 0x3000 || (c >= 0xFFF9 && c <= 0xFFFB) ||
                         (c >= 0xE0000 && c <= 0xE007F);
  // U+200B lies in 0x2000–0x200F and becomes ⟨U+200B⟩; a plain space, 0x20, is in none of the
  // ranges and stays a space.
  if (!invisible) return {};
  return "⟨" + CodeOf(c) + "⟩";
}

// Where the word (a run of letters) that starts at i ends.
std::u32string::size_type WordEnd(const std::u32string& points, std::u32string::size_type i) {
  while (i < points.size() && IsLetter(points[i])) ++i;
  return i;
}

// Calls each(from, to, mixed) for every word, mixed when it holds Cyrillic and Latin letters.
template <typename TEachWord>
void ForEachWord(const std::u32string& points, TEachWord each) {
  for (std::u32string::size_type i = 0; i < points.size();) {
    if (!IsLetter(points[i])) {
      ++i;
      continue;
    }
    const auto end = WordEnd(points, i);
    bool cyrillic = false, latin = false;
    // One pass sets both flags: a word of Cyrillic letters with one Latin "o" ends with both true,
    // and is mixed.
    for (auto k = i; k < end; ++k) (IsCyrillic(points[k]) ? cyrillic : latin) = true;
    each(i, end, cyrillic && latin);
    i = end;
  }
}

std::string VisiblePoints(const std::u32string& points, std::u32string::size_type begin,
                          std::u32string::size_type end) {
  std::string out;
  // Marks are kept for the whole text, not just begin to end, so that they share their indexes
  // with points.
  std::vector<bool> mixed(points.size(), false);
  ForEachWord(points, [&mixed](std::size_t from, std::size_t to, bool isMixed) {
    for (std::size_t k = from; k < to; ++k) mixed[k] = isMixed;
  });
  for (auto i = begin; i < end; ++i) {
    const char32_t c = points[i];
    const std::string name = Named(c);
    if (!name.empty()) {
      out += name;
    } else if (mixed[i] && IsLatin(c)) {
      out += "⟨латинская ";
      // IsLatin admits ASCII letters only, so the cast to char loses nothing.
      out += static_cast<char>(c);
      out += "⟩";
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

char32_t Folded(char32_t c) {
  // Capitals go first, so the tables below need small letters only: Latin "B" becomes "b" here and
  // "в" there.
  if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
  // Ё and ё lie outside the А–Я and а–я runs, so the shift above does not reach them.
  if (c == U'Ё' || c == U'ё') return U'е';
  // Latin letters that look like Russian ones.
  static const char32_t kLatin[] = U"aceopxykmtbh";
  // Pairs with kLatin by position: a letter added to one table needs its partner at the same index
  // in the other.
  static const char32_t kCyrillic[] = U"асеорхукмтвн";
  for (int i = 0; kLatin[i]; ++i) {
    if (c == kLatin[i]) return kCyrillic[i];
  }
  return c;
}

}  // namespace

std::string CodeOf(char32_t character) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
  return code;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string points;
  for (std::size_t i = 0; i < utf8.size();) {
    // No UTF-8 character is longer than four bytes; the valid prefix may also take in characters
    // after the first, hence the comparison with length below.
    const std::size_t valid = ValidUtf8Prefix(utf8.substr(i, 4));
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (valid < length) {
      // Only one byte is given up, so decoding picks up again at the next byte and a whole
      // character after a bad one survives.
      points += U'\xFFFD';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: for D0 96, 0xD0 & 0x1F is 0x10, and (0x10 << 6) |
    // 0x16 gives U+0416, "Ж".
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    points += c;
    i += length;
  }
  return points;
}

std::string Visible(std::string_view utf8) {
  const std::u32string points = CodePoints(utf8);
  return VisiblePoints(points, 0, points.size());
}

std::string ShownName(std::string_view utf8) {
  std::string out;
  for (const char32_t c : CodePoints(utf8)) {
    const std::string name = Named(c);
    if (name.empty()) {
      AppendUtf8(out, c);
    } else {
      out += name;
    }
  }
  return out;
}

std::string MixedWord(std::string_view utf8) {
  const std::u32string points = CodePoints(utf8);
  std::string word;
  ForEachWord(points, [&](std::size_t from, std::size_t to, bool isMixed) {
    // Later words are still visited, but a word already found is not replaced.
    if (isMixed && word.empty()) word = VisiblePoints(points, from, to);
  });
  return word;
}

std::string WithoutMarks(std::string_view utf8) {
  const std::u32string points = CodePoints(utf8);
  const auto isWordly = [](char32_t c) { return IsLetter(c) || (c >= U'0' && c <= U'9'); };
  const auto first = std::find_if(points.begin(), points.end(), isWordly);
  // base() points just past the last letter or digit. With none in the text, first is the end and
  // last the beginning, so the loop below adds nothing.
  const auto last = std::find_if(points.rbegin(), points.rend(), isWordly).base();
  std::string out;
  for (auto it = first; it < last; ++it) AppendUtf8(out, *it);
  return out;
}

std::string Reading(std::string_view utf8) {
  std::string out;
  // Access keys are resolved before folding, while the "&"s are still in place.
  for (const char32_t c : CodePoints(WithoutAccessKeys(std::string(utf8)))) {
    if (c <= 32 || c == 0xA0) {
      // Blanks at the start add nothing, and a run adds one space; the one left at the end is
      // dropped after the loop.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      AppendUtf8(out, Folded(c));
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}
