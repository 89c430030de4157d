#pragma once
#include <QEvent>

class QKeyEvent;

// Whether an event is a player's press: a key, a mouse button, the wheel, a shortcut.
bool IsPlayerInput(QEvent::Type type);

// A key as the game reads it, the same in every keyboard layout.
struct TKeyPress {
  char Digit = 0;  // '0'..'9', from the digit row or the keypad
  char Latin = 0;  // 'A'..'Z': the letter key it is, or stands where it is on a Latin keyboard
  bool Enter = false;
  bool Escape = false;
  bool Quit = false;  // Ctrl+Q, by the key's place in any layout
};

// What a key press means. A press with Ctrl, Alt or Meta held means nothing here but Ctrl+Q:
// those belong to the desktop and to the buttons.
TKeyPress ReadKey(const QKeyEvent& event);
