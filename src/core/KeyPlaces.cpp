#include "core/KeyPlaces.h"

#include <cstddef>

namespace {

// The letters of the three letter rows of a QWERTY keyboard with their X11 keycodes.
struct TRow {
  unsigned FirstKeycode;
  const char* Letters;
};
constexpr TRow kLatinRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
// The Russian letters on the same keys, in the same order.
constexpr const char32_t* kRussianRows[] = {U"ЙЦУКЕНГШЩЗ", U"ФЫВАПРОЛД", U"ЯЧСМИТЬ"};

char32_t UpperRussian(char32_t c) {
  if (c >= U'а' && c <= U'я') return c - (U'а' - U'А');
  if (c == U'ё') return U'Ё';
  return c;
}

}  // namespace

char LatinLetterAtX11Keycode(unsigned keycode) {
  for (const TRow& row : kLatinRows) {
    for (std::size_t i = 0; row.Letters[i] != '\0'; ++i) {
      if (keycode == row.FirstKeycode + i) return row.Letters[i];
    }
  }
  return 0;
}

char LatinLetterAtRussianLetter(char32_t letter) {
  const char32_t upper = UpperRussian(letter);
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t i = 0; kRussianRows[r][i] != U'\0'; ++i) {
      if (upper == kRussianRows[r][i]) return kLatinRows[r].Letters[i];
    }
  }
  return 0;
}

char DigitAtX11Keycode(unsigned keycode) {
  // The digit row runs 1..9, 0 from keycode 10.
  if (keycode >= 10 && keycode <= 18) return static_cast<char>('1' + (keycode - 10));
  if (keycode == 19) return '0';
  return 0;
}
