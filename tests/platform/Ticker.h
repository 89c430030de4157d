#pragma once
// What the tests of threads share: serving the main thread's messages through the form layer,
// and a thread that hands the main thread a call at every tick.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/Application.h"
#include "platform/MainThread.h"
#include "platform/Thread.h"

using Clock = std::chrono::steady_clock;

inline long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Serves the main thread's messages until the condition holds; false if it did not in time.
inline bool ServeUntil(const std::function<bool()>& done, int milliseconds = 2000) {
  const Clock::time_point start = Clock::now();
  while (!done()) {
    if (MillisecondsSince(start) > milliseconds) return false;
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline void ServeFor(int milliseconds) {
  ServeUntil([] { return false; }, milliseconds);
}

// Counts, on the main thread, the calls a busy thread hands over; a tick may also act there.
class TTicker : public TThread {
 public:
  explicit TTicker(int pauseMs) : pauseMs_(pauseMs) { Start(); }
  ~TTicker() override { StopAndWait(); }
  int Ticks = 0;               // main thread only
  int ElsewhereTicks = 0;      // ticks that ran on another thread than the main one
  std::atomic<int> Handed{0};  // calls handed over
  std::function<void()> OnTick;

 protected:
  void Execute() override {
    while (!Terminated()) {
      ++Handed;
      Synchronize([this] {
        ++Ticks;
        if (!OnMainThread()) ++ElsewhereTicks;
        if (OnTick) OnTick();
      });
      SleepOrStop(pauseMs_);
    }
  }

 private:
  int pauseMs_;
};
