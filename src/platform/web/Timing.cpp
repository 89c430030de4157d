#include "platform/Timing.h"

#include <emscripten.h>

namespace {
std::function<void(int)> SleepSeam;
}

// The page paints and queues the player's input meanwhile; the game's threads wait for the
// message loop, as they wait for a sleeping main thread on the desktop.
void Sleep(int milliseconds) {
  if (SleepSeam) {
    SleepSeam(milliseconds);
    return;
  }
  emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0));
}

void SetSleepSeam(std::function<void(int)> sleep) {
  SleepSeam = std::move(sleep);
}
