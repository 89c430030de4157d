#include "platform/Timing.h"

#include <chrono>
#include <thread>

namespace {
std::function<void(int)> SleepSeam;
}

void Sleep(int milliseconds) {
  if (SleepSeam) {
    SleepSeam(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepSeam(std::function<void(int)> sleep) {
  SleepSeam = std::move(sleep);
}
