#include "check/EightBit.h"

#include "core/TextEncoding.h"

namespace {

// The Cyrillic letter a byte stands for in the code page, 0 for anything else.
char32_t LetterOf(TCodePage page, unsigned char byte) {
  // KOI8-R orders letters by their Latin sound, small ones first.
  static const char32_t kKoi8[] =
      U"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
  switch (page) {
    case TCodePage::Windows1251:
      if (byte >= 0xC0) return U'А' + (byte - 0xC0);
      if (byte == 0xA8) return U'Ё';
      if (byte == 0xB8) return U'ё';
      return 0;
    case TCodePage::Koi8R:
      if (byte >= 0xC0) return kKoi8[byte - 0xC0];
      if (byte == 0xB3) return U'Ё';
      if (byte == 0xA3) return U'ё';
      return 0;
    case TCodePage::Cp866:
      if (byte >= 0x80 && byte <= 0xAF) return U'А' + (byte - 0x80);
      if (byte >= 0xE0 && byte <= 0xEF) return U'р' + (byte - 0xE0);
      if (byte == 0xF0) return U'Ё';
      if (byte == 0xF1) return U'ё';
      return 0;
  }
  return 0;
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
