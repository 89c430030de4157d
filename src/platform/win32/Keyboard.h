#pragma once
#include "platform/KeyPress.h"

// What a key press means, from its virtual key, its scan code (set 1, the key's place) and the
// modifiers held. With Ctrl or Alt held a key means nothing here but Ctrl+Q and the command keys
// (Ctrl alone with a letter, Up or Down): the rest belong to the system and to the buttons.
TKeyPress ReadKey(unsigned virtualKey, unsigned scanCode, bool control, bool alt,
                  bool shift = false);
