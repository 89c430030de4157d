#include "check/EightBit.h"

#include "check/Shown.h"
#include "core/TextEncoding.h"

namespace {

// The characters of the bytes 0x80..0xFF, as the code pages define them (RFC 1489 for KOI8-R).
constexpr char16_t kKoi8rHigh[128] = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2580,
    0x2584, 0x2588, 0x258C, 0x2590, 0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7, 0x2550, 0x2551, 0x2552, 0x0451,
    0x2553, 0x2554, 0x2555, 0x2556, 0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565, 0x2566, 0x2567, 0x2568, 0x2569,
    0x256A, 0x256B, 0x256C, 0x00A9, 0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441,
    0x0442, 0x0443, 0x0436, 0x0432, 0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413, 0x0425, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};
constexpr char16_t kCp866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// The characters of the bytes 0x80..0xFF in KOI8-R or CP866.
const char16_t* HighHalf(TCodePage page) {
  return page == TCodePage::Koi8R ? kKoi8rHigh : kCp866High;
}

// The Cyrillic letter a byte stands for in the code page, 0 for anything else.
char32_t LetterOf(TCodePage page, unsigned char byte) {
  if (page == TCodePage::Windows1251) {
    if (byte >= 0xC0) return U'А' + (byte - 0xC0);
    if (byte == 0xA8) return U'Ё';
    if (byte == 0xB8) return U'ё';
    return 0;
  }
  if (byte < 0x80) return 0;
  const char32_t c = HighHalf(page)[byte - 0x80];
  return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё' ? c : 0;
}

// How often each small letter а..я comes in Russian text, in tenths of a percent.
constexpr int kFrequency[32] = {80, 16, 45, 17, 30, 85, 9, 17, 74, 12, 35, 44, 32, 67, 110, 28,
                                47, 55, 63, 26, 3,  10, 5, 14, 7,  4,  1,  19, 17, 3,  6,   20};

// How often the letter comes in Russian text, whatever its case.
int Frequency(char32_t letter) {
  if (letter >= U'а' && letter <= U'я') return kFrequency[letter - U'а'];
  if (letter >= U'А' && letter <= U'Я') return kFrequency[letter - U'А'];
  if (letter == U'ё' || letter == U'Ё') return 1;
  return 0;
}

bool IsSmall(char32_t letter) {
  return (letter >= U'а' && letter <= U'я') || letter == U'ё';
}

// How Russian the bytes read in one code page.
struct TReading {
  long Weight = 0;  // the letters' frequencies added up
  long Letters = 0;
  long Small = 0;

  void Add(char32_t letter) {
    if (letter == 0) return;
    Weight += Frequency(letter);
    ++Letters;
    Small += IsSmall(letter);
  }
  // Russian is written in small letters, or by some authors all in capitals; a reading with
  // mostly capitals and a few small letters (the code pages swap the cases) counts half.
  long Score() const {
    const bool plausibleCase = Small * 2 >= Letters || Small * 50 <= Letters;
    return plausibleCase ? Weight : Weight / 2;
  }
};

}  // namespace

TCodePage GuessCodePage(const std::vector<std::string>& lines) {
  const TCodePage pages[] = {TCodePage::Windows1251, TCodePage::Koi8R, TCodePage::Cp866};
  TReading readings[3];
  long highBytes = 0;
  for (const std::string& line : lines) {
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) continue;
      ++highBytes;
      for (int p = 0; p < 3; ++p) readings[p].Add(LetterOf(pages[p], byte));
    }
  }
  // A few letters prove nothing; the page the game reads keeps the benefit of the doubt.
  if (highBytes < 12) return TCodePage::Windows1251;
  int best = 0;
  for (int p = 1; p < 3; ++p) {
    if (readings[p].Score() > readings[best].Score()) best = p;
  }
  if (best != 0 && readings[best].Score() * 2 > readings[0].Score() * 3) return pages[best];
  return TCodePage::Windows1251;
}

const char* CodePageName(TCodePage page) {
  switch (page) {
    case TCodePage::Koi8R:
      return "KOI8-R";
    case TCodePage::Cp866:
      return "CP866";
    case TCodePage::Windows1251:
      break;
  }
  return "Windows-1251";
}

std::string CodePageToUtf8(TCodePage page, std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      const char32_t letter = LetterOf(page, byte);
      AppendUtf8(out, letter ? letter : U'?');
    }
  }
  return out;
}

std::u32string CodePageText(TCodePage page, std::string_view bytes) {
  if (page == TCodePage::Windows1251) return CodePoints(Cp1251ToUtf8(bytes));
  const char16_t* high = HighHalf(page);
  std::u32string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += byte < 0x80 ? char32_t{byte} : char32_t{high[byte - 0x80]};
  }
  return text;
}
