#pragma once

// Which letter key of a Latin (QWERTY) keyboard a key stands at, so that a game key works in any
// keyboard layout: the physical A key is "a" under a Latin layout and "ф" under a Russian one.
// Each gives 'A'..'Z', or 0 where the key is no letter key.

// From an X11 keycode (evdev: A is 38 in every layout).
char LatinLetterAtX11Keycode(unsigned keycode);
// From the letter the key types under the Russian ЙЦУКЕН layout (upper or lower case).
char LatinLetterAtRussianLetter(char32_t letter);

// The digit '0'..'9' of the key at that place in the digit row, from its X11 keycode, or 0.
char DigitAtX11Keycode(unsigned keycode);
