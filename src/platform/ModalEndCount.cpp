#include "platform/ModalEnd.h"

// Where the message loop is the program's own (Win32, the browser), it asks InputHeld before it
// hands the player's input on.
namespace {
int Held = 0;
}

void HoldInputUntilModalLoopEnds() {
  ++Held;
}

void ReleaseInputAfterModalLoop() {
  if (Held > 0) --Held;
}

bool InputHeld() {
  return Held > 0;
}
