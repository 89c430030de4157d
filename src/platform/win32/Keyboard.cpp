#include "platform/win32/Keyboard.h"

#include "core/KeyPlaces.h"

#include "platform/win32/WinApi.h"

TKeyPress ReadKey(unsigned virtualKey, unsigned scanCode, bool control, bool alt) {
  TKeyPress press;
  // A set-1 scan code of the main block is the X11 keycode less 8: both name the key's place.
  const unsigned keycode = scanCode ? scanCode + 8 : 0;
  if (control && !alt) press.Quit = virtualKey == 'Q' || LatinLetterAtX11Keycode(keycode) == 'Q';
  if (control || alt) return press;
  press.Enter = virtualKey == VK_RETURN;
  press.Escape = virtualKey == VK_ESCAPE;
  if (virtualKey >= '0' && virtualKey <= '9') {
    press.Digit = static_cast<char>(virtualKey);
  } else if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
    press.Digit = static_cast<char>('0' + (virtualKey - VK_NUMPAD0));
  } else {
    press.Digit = DigitAtX11Keycode(keycode);
  }
  // Windows gives a letter key the virtual key of its Latin letter in Latin layouts and of its
  // QWERTY place in the others (Russian among them).
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    press.Latin = static_cast<char>(virtualKey);
  } else {
    press.Latin = LatinLetterAtX11Keycode(keycode);
  }
  return press;
}
