/*
 * Drives the clock display by hand: a fake time stands in for the real one, and TickAt redraws the
 * labels at a moment the test picks.
 */
#include <QTest>

#include "QtPlayer.h"
#include "game/GameWindow.h"
#include "main/ClockThread.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/SysUtils.h"
#include "platform/qt/Widgets.h"

namespace {

// A time of day as a fraction of a day: At(12, 0, 0) is 43200 / 86400 = 0.5.
double At(int h, int m, int s) {
  return ((h * 60 + m) * 60 + s) / 86400.0;
}

class Clock : public GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    // The lambda reads now_ at each call, so a test sets now_ before StartGame to choose the start
    // time.
    SetTimeSeam([this] { return now_; });
    WriteSet(1, SetRecord("Один", 1));
    WriteSet(2, SetRecord("Два", 1));
  }
  void TearDown() override {
    // The base calls StopClock before the seam, which captures this, is cleared.
    GameWindow::TearDown();
    SetTimeSeam({});
  }
  std::string TickAt(double now) {
    now_ = now;
    TimeThread->ShowClock();
    return Form1->Label2->Caption;
  }
  double now_ = At(10, 0, 0);
};

TEST_F(Clock, ShowsTheTimeAndTheGamesElapsedTime) {
  EXPECT_EQ(TickAt(At(9, 59, 0)), "0:00:00") << "no game yet";
  EXPECT_EQ(Form1->Label1->Caption.Get(), "9:59:00");
  now_ = At(10, 0, 0);
  StartGame(1);
  EXPECT_EQ(TickAt(At(10, 5, 23)), "0:05:23");
  EXPECT_EQ(ClockNow, At(10, 5, 23));
  QTest::mouseClick(WidgetOf(Form1->Button4), Qt::LeftButton);
  EXPECT_EQ(TickAt(At(10, 7, 0)), "0:05:23") << "the last value stays after the ending";
  EXPECT_EQ(Form1->Label1->Caption.Get(), "10:07:00");
}

TEST_F(Clock, ElapsedTimeAcrossMidnight) {
  now_ = At(23, 45, 36);
  StartGame(1);
  // 0.01 - 0.99 is negative; with a day added it is 0.02, or 1728 seconds.
  EXPECT_EQ(TickAt(At(0, 14, 24)), "0:28:48");
}

TEST_F(Clock, GameStartedAtMidnightShowsItsTime) {
  now_ = 0;
  StartGame(2);
  // Zero is a real start time here, though an ended game also leaves GameStart at 0.
  EXPECT_EQ(GameStart, 0);
  EXPECT_EQ(TickAt(At(0, 0, 7)), "0:00:07");
}

}  // namespace
