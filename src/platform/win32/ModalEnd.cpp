/*
 * Counts nested holds: input stays held until each has been released.
 */
#include "platform/ModalEnd.h"

#include "platform/win32/WinApi.h"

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
