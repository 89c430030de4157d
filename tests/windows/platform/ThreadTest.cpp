// The hand-off between a thread and the main thread over the back end's message loops.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "WinTest.h"
#include "platform/Dialogs.h"
#include "platform/Thread.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Counts, on the main thread, the calls a busy thread hands over.
class TTicker : public TThread {
 public:
  explicit TTicker(int pauseMs) : pauseMs_(pauseMs) { Start(); }
  ~TTicker() override { StopAndWait(); }
  int Ticks = 0;               // main thread only
  int ElsewhereTicks = 0;      // ticks that ran on another thread than the main one
  std::atomic<int> Handed{0};  // calls handed over

 protected:
  void Execute() override {
    while (!Terminated()) {
      ++Handed;
      Synchronize([this] {
        ++Ticks;
        if (GetCurrentThreadId() != mainThread_) ++ElsewhereTicks;
      });
      SleepOrStop(pauseMs_);
    }
  }

 private:
  int pauseMs_;
  const DWORD mainThread_ = GetCurrentThreadId();
};

TEST(Threads, SynchronizedCallsRunOnTheMainThreadWhileItPumps) {
  TTicker ticker(1);
  ASSERT_TRUE(PumpUntil([&] { return ticker.Ticks >= 20; }));
  EXPECT_EQ(ticker.ElsewhereTicks, 0);
}

TEST(Threads, NoTickRunsWhileTheMainThreadSleeps) {
  TTicker ticker(5);
  Pump(30);
  const int before = ticker.Ticks;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(ticker.Ticks, before);
  EXPECT_LE(ticker.Handed.load() - before, 1) << "the thread waits for its call to be served";
  ASSERT_TRUE(PumpUntil([&] { return ticker.Ticks > before; }));
}

// The clock ticks on while a question waits for its answer in the system's message box.
TEST(Threads, TicksGoOnWhileAMessageBoxIsOpen) {
  TTicker ticker(10);
  Pump(30);
  int atOpen = -1, atClose = -1;
  ULONGLONG opened = 0;
  TScript script;
  script
      .Then([] { return FindShown(L"#32770", L"Information"); },
            [&](HWND) {
              atOpen = ticker.Ticks;
              opened = GetTickCount64();
            })
      .Then(
          [&] {
            return GetTickCount64() >= opened + 300 ? FindShown(L"#32770", L"Information")
                                                    : nullptr;
          },
          [&](HWND box) {
            atClose = ticker.Ticks;
            PostKey(box, VK_RETURN);
          });
  EXPECT_EQ(MessageDlg("Тикает?", mtInformation, mbOK, 0), mrOk);
  EXPECT_GE(atClose - atOpen, 5);
  EXPECT_EQ(ticker.ElsewhereTicks, 0);
}

// ... and while a modal window of the program's own waits.
TEST(Threads, TicksGoOnWhileAModalWindowIsOpen) {
  TForm dialog;
  dialog.Caption = "Modal";
  dialog.ClientWidth = 200;
  dialog.ClientHeight = 100;
  dialog.Position = poScreenCenter;
  TTicker ticker(10);
  Pump(30);
  int atOpen = -1, atClose = -1;
  ULONGLONG opened = 0;
  TScript script;
  script
      .Then([&] { return IsWindowVisible(dialog.Handle()) ? dialog.Handle() : nullptr; },
            [&](HWND) {
              atOpen = ticker.Ticks;
              opened = GetTickCount64();
            })
      .Then([&] { return GetTickCount64() >= opened + 300 ? dialog.Handle() : nullptr; },
            [&](HWND) {
              atClose = ticker.Ticks;
              dialog.Close();
            });
  dialog.ShowModal();
  EXPECT_GE(atClose - atOpen, 5);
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
  ASSERT_TRUE(PumpUntil([&] { return ticker->Ticks == 1; }));
  const Clock::time_point start = Clock::now();
  delete ticker;
  EXPECT_LT(MillisecondsSince(start), 1000);
}

// Has the main thread make its last call once it is asked to stop, after a pause.
class TLastWords : public TThread {
 public:
  explicit TLastWords(int pauseMs) : pauseMs_(pauseMs) { Start(); }
  ~TLastWords() override { StopAndWait(); }
  DWORD SpokenOn = 0;  // the thread the last call ran on

 protected:
  void Execute() override {
    while (!Terminated()) SleepOrStop(3600 * 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs_));
    Synchronize([this] { SpokenOn = GetCurrentThreadId(); });
  }

 private:
  int pauseMs_;
};

class LastCall : public testing::TestWithParam<int> {};

// A thread that ends while the main thread waits for it in StopAndWait gets its last call served
// there, on the main thread, whether it comes at once or after the main thread began to wait.
TEST_P(LastCall, IsServedWhileTheMainThreadWaits) {
  TLastWords thread(GetParam());
  Pump(10);
  const Clock::time_point start = Clock::now();
  thread.StopAndWait();
  EXPECT_LT(MillisecondsSince(start), 1000);
  EXPECT_EQ(thread.SpokenOn, GetCurrentThreadId());
}

INSTANTIATE_TEST_SUITE_P(Threads, LastCall, testing::Values(0, 50, 200), [](const auto& info) {
  return "After" + std::to_string(info.param) + "ms";
});

}  // namespace
