#include <gtest/gtest.h>

#include "core/KeyPlaces.h"

namespace {

TEST(KeyPlaces, X11KeycodesOfTheAnswerLetters) {
  // The keycodes Xvfb's and every evdev keyboard's A, B, C and D send, in any layout.
  EXPECT_EQ(LatinLetterAtX11Keycode(38), 'A');
  EXPECT_EQ(LatinLetterAtX11Keycode(56), 'B');
  EXPECT_EQ(LatinLetterAtX11Keycode(54), 'C');
  EXPECT_EQ(LatinLetterAtX11Keycode(40), 'D');
  EXPECT_EQ(LatinLetterAtX11Keycode(24), 'Q');
  EXPECT_EQ(LatinLetterAtX11Keycode(58), 'M');
  for (unsigned notALetter : {0u, 10u, 23u, 34u, 37u, 47u, 51u, 59u, 65u, 255u, 100000u}) {
    EXPECT_EQ(LatinLetterAtX11Keycode(notALetter), 0) << notALetter;
  }
}

TEST(KeyPlaces, RussianLettersStandOnTheirLatinKeys) {
  EXPECT_EQ(LatinLetterAtRussianLetter(U'ф'), 'A');
  EXPECT_EQ(LatinLetterAtRussianLetter(U'И'), 'B');
  EXPECT_EQ(LatinLetterAtRussianLetter(U'с'), 'C');
  EXPECT_EQ(LatinLetterAtRussianLetter(U'В'), 'D');
  EXPECT_EQ(LatinLetterAtRussianLetter(U'й'), 'Q');
  EXPECT_EQ(LatinLetterAtRussianLetter(U'Ь'), 'M');
  // Letters off the three letter rows, and Latin letters, stand at no letter key here.
  for (char32_t other : {U'х', U'Ж', U'э', U'б', U'ю', U'ё', U'a', U'1', char32_t{0}}) {
    EXPECT_EQ(LatinLetterAtRussianLetter(other), 0) << static_cast<unsigned>(other);
  }
}

TEST(KeyPlaces, DigitRow) {
  EXPECT_EQ(DigitAtX11Keycode(10), '1');
  EXPECT_EQ(DigitAtX11Keycode(13), '4');
  EXPECT_EQ(DigitAtX11Keycode(18), '9');
  EXPECT_EQ(DigitAtX11Keycode(19), '0');
  EXPECT_EQ(DigitAtX11Keycode(9), 0);  // Escape
  EXPECT_EQ(DigitAtX11Keycode(20), 0);
  EXPECT_EQ(DigitAtX11Keycode(87), 0);  // keypad 1: it types its digit
}

}  // namespace
