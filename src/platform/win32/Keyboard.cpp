#include "platform/win32/Keyboard.h"

#include "core/KeyPlaces.h"

#include "platform/win32/WinApi.h"

namespace {

// The letter of a letter key: by its place where the scan code names one, else the virtual key's
// (Windows gives a letter key the virtual key of its Latin letter in Latin layouts and of its
// QWERTY place in the others, Russian among them).
char LetterByPlace(unsigned virtualKey, unsigned keycode) {
  if (const char letter = LatinLetterAtX11Keycode(keycode)) return letter;
  return virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<char>(virtualKey) : 0;
}

}  // namespace

TKeyPress ReadKey(unsigned virtualKey, unsigned scanCode, bool control, bool alt, bool shift) {
  TKeyPress press;
  press.Shift = shift;
  // A set-1 scan code of the main block is the X11 keycode less 8: both name the key's place.
  const unsigned keycode = scanCode ? scanCode + 8 : 0;
  if (control && !alt) press.Quit = virtualKey == 'Q' || LatinLetterAtX11Keycode(keycode) == 'Q';
  // Ctrl alone: Ctrl+Alt is AltGr, which types letters, and Ctrl+Shift is another command.
  if (control && !alt && !shift && !press.Quit) {
    press.Command = LetterByPlace(virtualKey, keycode);
    if (virtualKey == VK_UP) press.CommandArrow = -1;
    if (virtualKey == VK_DOWN) press.CommandArrow = 1;
  }
  if (control || alt) return press;
  press.Enter = virtualKey == VK_RETURN;
  press.Escape = virtualKey == VK_ESCAPE;
  press.Space = virtualKey == VK_SPACE;
  press.Tab = virtualKey == VK_TAB;
  if (virtualKey >= '0' && virtualKey <= '9') {
    press.Digit = static_cast<char>(virtualKey);
  } else if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
    press.Digit = static_cast<char>('0' + (virtualKey - VK_NUMPAD0));
  } else {
    press.Digit = DigitAtX11Keycode(keycode);
  }
  // A plain letter counts as the letter its key shows in a Latin layout, by its place otherwise.
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    press.Latin = static_cast<char>(virtualKey);
  } else {
    press.Latin = LatinLetterAtX11Keycode(keycode);
  }
  return press;
}
