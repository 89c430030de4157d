/*
 * Sleeps through a replacement function while one is set, else puts the calling thread to sleep.
 */
#include "platform/Timing.h"

#include "platform/ThreadSleep.h"

namespace {
std::function<void(int)> SleepSeam;
}

void Sleep(int milliseconds) {
  if (SleepSeam) {
    SleepSeam(milliseconds);
    return;
  }
  SleepThisThread(milliseconds);
}

void SetSleepSeam(std::function<void(int)> sleep) {
  SleepSeam = std::move(sleep);
}
