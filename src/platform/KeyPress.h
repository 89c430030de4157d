#pragma once

// A key as the game reads it, the same in every keyboard layout.
struct TKeyPress {
  char Digit = 0;  // '0'..'9', from the digit row or the keypad
  char Latin = 0;  // 'A'..'Z': the letter key it is, or stands where it is on a Latin keyboard
  bool Enter = false;
  bool Space = false;
  bool Escape = false;
  bool Quit = false;  // Ctrl+Q, by the key's place in any layout
  // A command key: 'A'..'Z' by its place, pressed with Ctrl alone (Ctrl+S is 'S'); Quit
  // stands for Ctrl+Q. The game's windows take none.
  char Command = 0;
  // Ctrl+Up (-1) or Ctrl+Down (+1); 0 for neither.
  int CommandArrow = 0;
  bool Tab = false;  // Tab, or Shift+Tab where Shift is set
  bool Shift = false;
};
