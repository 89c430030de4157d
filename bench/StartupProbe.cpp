// Starts like the game (or as a bare Qt window with "bare", as the same main window written in
// plain Qt widgets with "replica", or as the set editor on the working folder with "editor"),
// prints the CLOCK_MONOTONIC time of the main window's first paint in nanoseconds, and quits.
// bench/startup.py drives it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "PlainQtReplica.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "edit/DesktopHost.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/qt/Widgets.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint has been drawn and flushed.
      QTimer::singleShot(0, [] {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  FirstPaint probe;
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(772, 567);
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
  }
  if (argc > 1 && std::strcmp(argv[1], "replica") == 0) {
    QApplication app(argc, argv);
    QWidget* window = MakePlainQtReplica();
    window->installEventFilter(&probe);
    window->showMaximized();
    const int status = QApplication::exec();
    delete window;
    return status;
  }
  if (argc > 1 && std::strcmp(argv[1], "editor") == 0) {
    TApplication application(argc, argv);
    TDesktopHost host;
    auto* editor = new TEditorForm(host);
    Application->AdoptForm(editor);
    editor->OpenFolder(".", 0);
    WidgetOf(editor)->installEventFilter(&probe);
    Application->Run();
    return 0;
  }
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  WidgetOf(Form1)->installEventFilter(&probe);
  Application->Run();
  return 0;
}
