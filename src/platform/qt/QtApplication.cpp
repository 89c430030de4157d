#include "platform/Application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <thread>

#include "platform/Driver.h"
#include "platform/Toolkit.h"

const char* const ToolkitName = "Qt 6";

namespace {

// A held key repeats its press many times a second. Nothing in the game acts on those repeats:
// a held Enter after a reveal would otherwise press one button after another.
class TKeyRepeatDrop : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        return static_cast<QKeyEvent*>(event)->isAutoRepeat();
      default:
        return false;
    }
  }
};

// Loads the system's font configuration on a thread of its own while Qt connects to the
// display: every caption needs it, and it is the largest single part of the start-up.
struct TFontWarmUp {
  TFontWarmUp() : Thread([] { FcInit(); }) {}
  void Join() {
    if (Thread.joinable()) Thread.join();
  }
  std::thread Thread;
};

class TQtApplication : public TApplicationDriver {
 public:
  TQtApplication(TApplication& application, int& argc, char** argv);

  void Run() override { QApplication::exec(); }
  void ProcessMessages() override { QCoreApplication::processEvents(); }
  void Quit() override { QCoreApplication::quit(); }
  void Post(std::function<void()> call) override {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(call));
  }

 private:
  TFontWarmUp fontWarmUp_;  // before app_, so that it starts first
  QApplication app_;
  TKeyRepeatDrop repeatDrop_;
};

TQtApplication::TQtApplication(TApplication& application, int& argc, char** argv)
    : app_(argc, argv) {
  fontWarmUp_.Join();
  application.Title = TitleFromProgramPath(argc > 0 ? argv[0] : "");
  QApplication::setApplicationName(QString::fromStdString(application.Title));
  // The menu entry's name: Wayland's app id; X11's WM_CLASS is the title (StartupWMClass).
  QGuiApplication::setDesktopFileName(QStringLiteral(SOTNELOV_APP_ID));
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    Screen->Width = primary->geometry().width();
    Screen->Height = primary->geometry().height();
    Screen->PixelsPerInch = static_cast<int>(primary->logicalDotsPerInch() + 0.5);
    const QRect work = primary->availableGeometry();
    Screen->WorkAreaLeft = work.left();
    Screen->WorkAreaTop = work.top();
    Screen->WorkAreaWidth = work.width();
    Screen->WorkAreaHeight = work.height();
  }
  app_.installEventFilter(&repeatDrop_);
}

}  // namespace

std::unique_ptr<TApplicationDriver> MakeDriver(TApplication& application, int& argc, char** argv) {
  return std::make_unique<TQtApplication>(application, argc, argv);
}
