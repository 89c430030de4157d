#include "platform/web/Keyboard.h"

TKeyPress ReadKey(const std::string& code) {
  TKeyPress press;
  press.Enter = code == "Enter" || code == "NumpadEnter";
  press.Escape = code == "Escape";
  const auto suffix = [&code](const char* prefix) -> char {
    const std::string start(prefix);
    if (code.size() != start.size() + 1 || code.compare(0, start.size(), start) != 0) return 0;
    return code.back();
  };
  if (const char digit = suffix("Digit"); digit >= '0' && digit <= '9') press.Digit = digit;
  if (const char digit = suffix("Numpad"); digit >= '0' && digit <= '9') press.Digit = digit;
  if (const char letter = suffix("Key"); letter >= 'A' && letter <= 'Z') press.Latin = letter;
  return press;
}
