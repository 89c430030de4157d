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

// Letters count by how often they come, whatever their case: a set typed in capitals is as
// Russian as any other. The code pages differ in which letter a byte is, not only in its case.
int Weight(char32_t letter) {
  if (letter >= U'а' && letter <= U'я') return kFrequency[letter - U'а'];
  if (letter >= U'А' && letter <= U'Я') return kFrequency[letter - U'А'];
  if (letter == U'ё' || letter == U'Ё') return 1;
  return 0;
}

}  // namespace

TCodePage GuessCodePage(const std::vector<std::string>& lines) {
  const TCodePage pages[] = {TCodePage::Windows1251, TCodePage::Koi8R, TCodePage::Cp866};
  long scores[3] = {0, 0, 0};
  long highBytes = 0;
  for (const std::string& line : lines) {
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) continue;
      ++highBytes;
      for (int p = 0; p < 3; ++p) scores[p] += Weight(LetterOf(pages[p], byte));
    }
  }
  // A few letters prove nothing; the page the game reads keeps the benefit of the doubt.
  if (highBytes < 12) return TCodePage::Windows1251;
  int best = 0;
  for (int p = 1; p < 3; ++p) {
    if (scores[p] > scores[best]) best = p;
  }
  if (best != 0 && scores[best] * 2 > scores[0] * 3) return pages[best];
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
