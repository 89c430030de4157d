#pragma once
#include <string>

#include "platform/KeyPress.h"

// A key as the game reads it, by the place of the key (KeyboardEvent.code: "KeyA", "Digit1",
// "Numpad1"), so that it means the same in every keyboard layout. The browser keeps Ctrl+Q.
TKeyPress ReadKey(const std::string& code);
