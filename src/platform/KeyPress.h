#pragma once

// A key as the game reads it, the same in every keyboard layout.
struct TKeyPress {
  char Digit = 0;  // '0'..'9', from the digit row or the keypad
  char Latin = 0;  // 'A'..'Z': the letter key it is, or stands where it is on a Latin keyboard
  bool Enter = false;
  bool Escape = false;
  bool Quit = false;  // Ctrl+Q, by the key's place in any layout
};
