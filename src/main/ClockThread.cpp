#include "main/ClockThread.h"

#include "main/Game.h"
#include "main/main.h"
#include "platform/SysUtils.h"

TTimeThread* TimeThread = nullptr;
double ClockNow = 0;

void StartClock() {
  if (TimeThread) return;
  TimeThread = new TTimeThread();
  TimeThread->Priority = tpNormal;
}

void StopClock() {
  delete TimeThread;
  TimeThread = nullptr;
}

void TTimeThread::Execute() {
  do {
    Synchronize([this] { ShowClock(); });
    SleepOrStop(1000);
  } while (!Terminated());
}

void TTimeThread::ShowClock() {
  ClockNow = Time();
  Form1->Label1->Caption = TimeToStr(ClockNow);
  Form1->Label1->Repaint();
  if (GameRunning) {
    // The time the game has run, also across midnight: a duration, not a time of day.
    Form1->Label2->Caption = FormatTimeOfDay(ElapsedSince(GameStart, ClockNow));
    Form1->Label2->Repaint();
  }
}
