#pragma once
#include "Thread.h"

// Ticks once a second and has the main thread show the time of day and the time since the game
// started.
class TTimeThread : public TThread {
 public:
  TTimeThread() { Start(); }
  ~TTimeThread() override { StopAndWait(); }
  // Runs on the main thread.
  void ShowClock();

 protected:
  void Execute() override;
};

extern TTimeThread* TimeThread;
extern double ClockNow;  // time of day of the last tick
