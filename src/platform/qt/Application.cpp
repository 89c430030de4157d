#include "platform/Application.h"

#include <fontconfig/fontconfig.h>

#include <QKeyEvent>
#include <QScreen>
#include <cctype>

#include "platform/Form.h"
#include "platform/Toolkit.h"

const char* const ToolkitName = "Qt 6";
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

TScreen TheScreen;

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

}  // namespace

TApplication::TFontWarmUp::TFontWarmUp() : Thread([] { FcInit(); }) {}

void TApplication::TFontWarmUp::Join() {
  if (Thread.joinable()) Thread.join();
}

TApplication::TApplication(int& argc, char** argv) : app_(argc, argv) {
  fontWarmUp_.Join();
  Title = TitleFromProgramPath(argc > 0 ? argv[0] : "");
  QApplication::setApplicationName(QString::fromStdString(Title));
  // The menu entry's name: Wayland's app id; X11's WM_CLASS is the title (StartupWMClass).
  QGuiApplication::setDesktopFileName(QStringLiteral(SOTNELOV_APP_ID));
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    TheScreen.Width = primary->geometry().width();
    TheScreen.Height = primary->geometry().height();
    TheScreen.PixelsPerInch = static_cast<int>(primary->logicalDotsPerInch() + 0.5);
    const QRect work = primary->availableGeometry();
    TheScreen.WorkAreaLeft = work.left();
    TheScreen.WorkAreaTop = work.top();
    TheScreen.WorkAreaWidth = work.width();
    TheScreen.WorkAreaHeight = work.height();
  }
  Screen = &TheScreen;
  Application = this;
  auto* repeatDrop = new TKeyRepeatDrop;
  repeatDrop->setParent(&app_);
  app_.installEventFilter(repeatDrop);
}

TApplication::~TApplication() {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  Application = nullptr;
}

void TApplication::Adopt(TForm* form) {
  forms_.push_back(form);
  if (!MainForm) MainForm = form;
}

void TApplication::Run() {
  if (Terminated || !MainForm) return;
  MainForm->Show();
  QApplication::exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TApplication::Terminate() {
  Terminated = true;
  QCoreApplication::quit();
}
