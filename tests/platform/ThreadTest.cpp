// The hand-off between a thread and the main thread, through the form layer only: built into the
// tests of every back end, and on Linux also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/Form.h"
#include "platform/MainThread.h"
#include "platform/Ticker.h"

namespace {

TEST(Threads, SynchronizedCallsRunOnTheMainThreadWhileItServes) {
  TTicker ticker(1);
  ASSERT_TRUE(ServeUntil([&] { return ticker.Ticks >= 20; }));
  EXPECT_EQ(ticker.ElsewhereTicks, 0);
}

TEST(Threads, NoTickRunsWhileTheMainThreadSleeps) {
  TTicker ticker(5);
  ASSERT_TRUE(ServeUntil([&] { return ticker.Ticks >= 2; }));
  const int before = ticker.Ticks;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(ticker.Ticks, before);
  EXPECT_LE(ticker.Handed.load() - before, 1) << "the thread waits for its call to be served";
  ASSERT_TRUE(ServeUntil([&] { return ticker.Ticks > before; }));
}

// The clock ticks on while a modal window waits: its loop serves the ticks, and here a tick
// closes the window once it has been open for 300 ms.
TEST(Threads, TicksGoOnWhileAModalWindowIsOpen) {
  TForm dialog;
  dialog.Caption = "Modal";
  dialog.ClientWidth = 200;
  dialog.ClientHeight = 100;
  dialog.Position = poScreenCenter;
  TTicker ticker(10);
  ASSERT_TRUE(ServeUntil([&] { return ticker.Ticks >= 2; }));
  bool modal = false;
  int atOpen = -1, atClose = -1;
  Clock::time_point opened;
  ticker.OnTick = [&] {
    if (!modal || atClose >= 0) return;
    if (atOpen < 0) {
      atOpen = ticker.Ticks;
      opened = Clock::now();
    } else if (MillisecondsSince(opened) >= 300) {
      atClose = ticker.Ticks;
      dialog.Close();
    }
  };
  modal = true;
  dialog.ShowModal();
  ticker.OnTick = nullptr;
  ASSERT_GE(atClose, 0) << "the window was closed by a tick";
  EXPECT_GE(atClose - atOpen, 5);
  EXPECT_EQ(ticker.ElsewhereTicks, 0);
}

// Stopping a thread that waits in Synchronize for the main thread serves its call and returns:
// it must never deadlock, and no call handed over is dropped.
TEST(Threads, StoppingWhileACallWaitsForTheMainThreadCompletes) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    auto* ticker = new TTicker(0);
    // Not serving: the thread soon blocks in Synchronize, waiting for this thread.
    while (ticker->Handed == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(round % 3));
    const Clock::time_point start = Clock::now();
    ticker->StopAndWait();
    EXPECT_LT(MillisecondsSince(start), 1000);
    EXPECT_TRUE(ticker->Finished());
    EXPECT_EQ(ticker->Ticks, ticker->Handed.load()) << "every call handed over was served";
    EXPECT_EQ(ticker->ElsewhereTicks, 0);
    delete ticker;
  }
}

// A thread asked to stop wakes from its sleep: with an hour-long pause, this would never end.
TEST(Threads, StopWakesTheSleep) {
  auto* ticker = new TTicker(3600 * 1000);
  ASSERT_TRUE(ServeUntil([&] { return ticker->Ticks == 1; }));
  const Clock::time_point start = Clock::now();
  delete ticker;
  EXPECT_LT(MillisecondsSince(start), 1000);
}

// Has the main thread make its last call once it is asked to stop, after a pause.
class TLastWords : public TThread {
 public:
  explicit TLastWords(int pauseMs) : pauseMs_(pauseMs) { Start(); }
  ~TLastWords() override { StopAndWait(); }
  bool SpokenOnMainThread = false;

 protected:
  void Execute() override {
    while (!Terminated()) SleepOrStop(3600 * 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs_));
    Synchronize([this] { SpokenOnMainThread = OnMainThread(); });
  }

 private:
  int pauseMs_;
};

class LastCall : public testing::TestWithParam<int> {};

// A thread that ends while the main thread waits for it in StopAndWait gets its last call served
// there, on the main thread, whether it comes at once or after the main thread began to wait.
TEST_P(LastCall, IsServedWhileTheMainThreadWaits) {
  TLastWords thread(GetParam());
  ServeFor(10);
  const Clock::time_point start = Clock::now();
  thread.StopAndWait();
  EXPECT_LT(MillisecondsSince(start), 1000);
  EXPECT_TRUE(thread.SpokenOnMainThread);
}

INSTANTIATE_TEST_SUITE_P(Threads, LastCall, testing::Values(0, 50, 200), [](const auto& info) {
  return "After" + std::to_string(info.param) + "ms";
});

}  // namespace
