/*
 * Counts the holds on input, so that nested ones last until the final release.
 */
#include "platform/ModalEnd.h"

#include "platform/web/InputHold.h"

namespace {
int Held = 0;
}

void HoldInputUntilModalLoopEnds() {
  ++Held;
}

void ReleaseInputAfterModalLoop() {
  if (Held > 0) --Held;
}

bool InputHeldAfterModalAnswer() {
  return Held > 0;
}
