/*
 * Counts the holds on input and, while the count is above zero, swallows mouse, key and wheel
 * events through one filter on the whole application. Other events, such as painting and timers,
 * still pass.
 */
#include "ModalEnd.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

int Held = 0;

class TInputDrop : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (Held == 0) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void HoldInputUntilModalLoopEnds() {
  static TInputDrop filter;
  static QCoreApplication* filtered = nullptr;
  // Installed at the first hold, and again when the application object is a different one.
  if (filtered != QCoreApplication::instance()) {
    filtered = QCoreApplication::instance();
    filtered->installEventFilter(&filter);
  }
  ++Held;
}

void ReleaseInputAfterModalLoop() {
  // An extra release is ignored, so the next hold still counts from zero.
  if (Held > 0) --Held;
}
