// A thread's priority reaches the system's scheduler on Windows (Linux has one priority for
// ordinary threads).
#include <gtest/gtest.h>

#include <atomic>

#include "WinTest.h"
#include "platform/Thread.h"

namespace {

// Looks at its own priority as the system sees it, again and again.
class TPriorityWatcher : public TThread {
 public:
  TPriorityWatcher() { Start(); }
  ~TPriorityWatcher() override { StopAndWait(); }
  std::atomic<int> Seen{THREAD_PRIORITY_ERROR_RETURN};

 protected:
  void Execute() override {
    while (!Terminated()) {
      Seen = GetThreadPriority(GetCurrentThread());
      SleepOrStop(2);
    }
  }
};

TEST(Threads, PriorityReachesTheSystem) {
  TPriorityWatcher thread;
  struct {
    TThreadPriority Priority;
    int System;
  } const cases[] = {{tpLower, THREAD_PRIORITY_BELOW_NORMAL},
                     {tpHigher, THREAD_PRIORITY_ABOVE_NORMAL},
                     {tpNormal, THREAD_PRIORITY_NORMAL}};
  for (const auto& c : cases) {
    thread.Priority = c.Priority;
    EXPECT_TRUE(PumpUntil([&] { return thread.Seen == c.System; })) << thread.Seen.load();
  }
}

}  // namespace
