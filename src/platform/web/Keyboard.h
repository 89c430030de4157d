#pragma once
#include <string>

#include "platform/KeyPress.h"

// A key as the game reads it, by the place of the key (KeyboardEvent.code: "KeyA", "Digit1",
// "Numpad1"), so that it means the same in every keyboard layout; modifiers are Page.h's
// kKeyShift, kKeyControl, kKeyAlt and kKeyMeta. The page passes on only the Ctrl keys that a
// window with fields takes (Ctrl+S); the browser keeps the others, Ctrl+Q among them.
TKeyPress ReadKey(const std::string& code, int modifiers);
