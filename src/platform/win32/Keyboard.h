#pragma once
#include "platform/KeyPress.h"

// What a key press means, from its virtual key, its scan code (set 1, the key's place) and the
// modifiers held. A press with Ctrl or Alt held means nothing here but Ctrl+Q: those belong to
// the system and to the buttons.
TKeyPress ReadKey(unsigned virtualKey, unsigned scanCode, bool control, bool alt);
