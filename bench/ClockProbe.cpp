// The clock during a game, measured in the real main window.
//   clock_probe idle SECONDS   CPU time the program takes while a game runs and nothing happens
//   clock_probe close          time from a confirmed close to the end of the program
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "platform/qt/Widgets.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::chrono::steady_clock::time_point Confirmed;

// Reports when main() is left, after the application and its windows are gone.
struct TExitReport {
  bool Active = false;
  ~TExitReport() {
    if (!Active) return;
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Confirmed)
            .count();
    std::printf("confirmed close to exit: %.1f ms\n", ms);
  }
};

}  // namespace

int main(int argc, char** argv) {
  TExitReport report;
  const bool close = argc > 1 && std::strcmp(argv[1], "close") == 0;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  QuestionStore.Questions[1] = "Вопрос?";
  NextQuestion();
  GameStart = Time();
  GameRunning = true;

  if (close) {
    report.Active = true;
    // Mid-second, while the clock thread sleeps between ticks.
    QTimer::singleShot(1500, [] {
      QTimer* answer = new QTimer(qApp);
      QObject::connect(answer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == "&Yes") {
            Confirmed = std::chrono::steady_clock::now();
            button->click();
          }
        }
      });
      answer->start(10);
      WidgetOf(Form1)->close();
    });
  } else {
    static double start = 0;
    QTimer::singleShot(2000, [] { start = CpuSeconds(); });
    QTimer::singleShot(2000 + seconds * 1000, [seconds] {
      const double used = CpuSeconds() - start;
      std::printf("idle during a game: %.3f s of CPU in %d s = %.3f %% of a core\n", used, seconds,
                  100.0 * used / seconds);
      std::exit(0);
    });
  }
  Application->Run();
  return 0;
}
