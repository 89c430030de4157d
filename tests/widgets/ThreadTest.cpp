// The hand-off between a thread and the main thread. Built into its own executable so that the
// test command can also run it under ThreadSanitizer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Dialogs.h"
#include "platform/Thread.h"

namespace {

// Counts, on the main thread, the calls a busy thread hands over.
class TTicker : public TThread {
 public:
  explicit TTicker(int pauseMs) : pauseMs_(pauseMs) { Start(); }
  ~TTicker() override { StopAndWait(); }
  int Ticks = 0;  // main thread only
  std::atomic<int> Handed{0};

 protected:
  void Execute() override {
    while (!Terminated()) {
      ++Handed;
      Synchronize([this] { ++Ticks; });
      SleepOrStop(pauseMs_);
    }
  }

 private:
  int pauseMs_;
};

void ServeFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(Thread, TicksGoOnWhileAModalDialogIsOpen) {
  TTicker ticker(10);
  ServeFor(30);
  int atOpen = 0, atClose = 0;
  QTimer::singleShot(0, [&] { atOpen = ticker.Ticks; });
  QTimer::singleShot(300, [&] {
    atClose = ticker.Ticks;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  MessageDlg("Still ticking?", mtInformation, mbOK, 0);
  EXPECT_GE(atClose - atOpen, 5);
}

TEST(Thread, NoTickRunsWhileTheMainThreadSleeps) {
  TTicker ticker(5);
  ServeFor(30);
  const int before = ticker.Ticks;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(ticker.Ticks, before);
  EXPECT_LE(ticker.Handed.load() - before, 1) << "the thread waits for its call to be served";
  ServeFor(50);
  EXPECT_GT(ticker.Ticks, before);
}

TEST(Thread, StoppingWhileACallWaitsForTheMainThreadCompletes) {
  for (int round = 0; round < 20; ++round) {
    auto* ticker = new TTicker(0);
    // Not serving: the thread soon blocks in Synchronize, waiting for this thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(round % 3));
    const int handed = ticker->Handed;
    delete ticker;  // must serve the waiting call and return
    EXPECT_GE(handed, 0);
  }
}

// A thread asked to stop wakes from its sleep: with an hour-long pause, this would never end.
TEST(Thread, StopWakesTheSleep) {
  auto* ticker = new TTicker(3600 * 1000);
  ServeFor(20);
  delete ticker;
  SUCCEED();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
