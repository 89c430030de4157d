#pragma once
#include "platform/Thread.h"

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

// The one clock thread, from StartClock to StopClock; nullptr outside.
extern TTimeThread* TimeThread;
// Starts the clock thread (at normal priority) unless it runs.
void StartClock();
// Stops the clock thread and waits for it, serving its last tick; nothing when none runs.
void StopClock();
extern double ClockNow;  // time of day of the last tick
