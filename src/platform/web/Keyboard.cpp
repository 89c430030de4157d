/*
 * Turns a key's code and modifier bits into a TKeyPress, in which plain keys and Ctrl chords fill
 * different fields.
 */
#include "platform/web/Keyboard.h"

#include "platform/web/Page.h"

TKeyPress ReadKey(const std::string& code, int modifiers) {
  TKeyPress press;
  // Gives the one character after the prefix, else 0: "KeyA" gives 'A', while "NumpadEnter" is too
  // long for "Numpad" and gives 0.
  const auto suffix = [&code](const char* prefix) -> char {
    const std::string start(prefix);
    if (code.size() != start.size() + 1 || code.compare(0, start.size(), start) != 0) return 0;
    return code.back();
  };
  const char digit = suffix("Digit") ? suffix("Digit") : suffix("Numpad");
  const char letter = suffix("Key");
  press.Shift = modifiers & kKeyShift;
  if (modifiers & (kKeyControl | kKeyAlt | kKeyMeta)) {
    // Ctrl with neither Alt nor Meta makes a command key; other chords mean nothing here.
    if ((modifiers & (kKeyControl | kKeyAlt | kKeyMeta)) != kKeyControl) return press;
    // Shift is not in the mask above, so Ctrl+Shift+S is still Command 'S'. Ctrl+Q sets Quit and
    // leaves Command alone.
    if (letter >= 'A' && letter <= 'Z') {
      press.Quit = letter == 'Q';
      if (!press.Quit) press.Command = letter;
    }
    if (code == "ArrowUp") press.CommandArrow = -1;
    if (code == "ArrowDown") press.CommandArrow = 1;
    return press;
  }
  press.Tab = code == "Tab";
  press.Enter = code == "Enter" || code == "NumpadEnter";
  press.Space = code == "Space";
  press.Escape = code == "Escape";
  if (digit >= '0' && digit <= '9') press.Digit = digit;
  if (letter >= 'A' && letter <= 'Z') press.Latin = letter;
  return press;
}
