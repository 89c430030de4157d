/*
 * Checks and writes UTF-8 and converts between it and Windows-1251. One table and one formula
 * define the decoding of the 8-bit code page; the reverse lookup is built by running that decoder
 * over the upper 128 bytes, so the two directions cannot drift apart when the table changes.
 */
#include "core/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

// Decodes one character at a time and stops at the first that is malformed or cut short. The
// result is where that character starts, not where its bad byte stands: "a" followed by a lone
// 0xD0 gives 1.
std::size_t ValidUtf8Prefix(std::string_view bytes) {
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = begin + bytes.size();
  const auto* p = begin;
  while (p < end) {
    const auto* character = p;
    const auto invalid = [&] { return static_cast<std::size_t>(character - begin); };
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    int trail;
    // The smallest code point that needs this many bytes; anything lower is an overlong form. 0xC0
    // 0x80 decodes to 0, below 0x80, and is refused.
    std::uint32_t min;
    std::uint32_t cp;
    if ((lead & 0xE0) == 0xC0) {
      trail = 1, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      trail = 2, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      trail = 3, min = 0x10000, cp = lead & 0x07;
    } else {
      return invalid();
    }
    // Must come before the loop, which reads the trailing bytes without checking for the end.
    if (end - p < trail) return invalid();
    for (int i = 0; i < trail; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) return invalid();
      cp = (cp << 6) | (*p & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid();
  }
  return bytes.size();
}

bool IsValidUtf8(std::string_view bytes) {
  return ValidUtf8Prefix(bytes) == bytes.size();
}

namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are А..я in order (U+0410..U+044F).
constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  // Two bytes suffice for a Cyrillic letter; a few signs such as U+20AC take three, and the string
  // then grows if it must.
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else if (b < 0xC0) {
      AppendUtf8(out, kHighHalf[b - 0x80]);
    } else {
      // The last byte, 0xFF, gives 0x0410 + 0x3F = 0x044F.
      AppendUtf8(out, static_cast<char16_t>(0x0410 + (b - 0xC0)));
    }
  }
  return out;
}

namespace {

// The one character of a short piece of well-formed UTF-8.
char32_t OnlyCodePoint(const std::string& utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return lead;
  // Three bytes are the most that can occur, since the decoder's code points all lie below
  // 0x10000.
  const int trail = lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (trail == 2 ? 0x0F : 0x1F);
  for (int i = 1; i <= trail; ++i) c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return c;
}

// Windows-1251 both ways, taken from the game's own decoder so that a text written in it reads
// back to the very characters written.
struct TCp1251 {
  std::array<char32_t, 128> High{};  // 0x80..0xFF
  // The same characters paired with their bytes, in character order for the binary search in
  // ToCp1251.
  std::array<std::pair<char32_t, unsigned char>, 128> Sorted{};
};

const TCp1251& Cp1251() {
  // Built once, on the first call, and shared from then on.
  static const TCp1251 table = [] {
    TCp1251 t;
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char32_t c = OnlyCodePoint(Cp1251ToUtf8(std::string(1, static_cast<char>(b))));
      t.High[static_cast<std::size_t>(b - 0x80)] = c;
      t.Sorted[static_cast<std::size_t>(b - 0x80)] = {c, static_cast<unsigned char>(b)};
    }
    std::sort(t.Sorted.begin(), t.Sorted.end());
    return t;
  }();
  return table;
}

}  // namespace

int ToCp1251(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  const auto& sorted = Cp1251().Sorted;
  // Only the characters are compared; the 0 merely fills the pair. U+0401 finds 0xA8 and returns
  // 168, and U+FFFD finds 0x98.
  const auto found =
      std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(c, 0),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
  return found != sorted.end() && found->first == c ? found->second : -1;
}

char32_t Cp1251Character(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : Cp1251().High[byte - 0x80u];
}
