/*
 * Drops player input across the whole application while at least one hold is outstanding; holds
 * nest, and a surplus release leaves the count at zero.
 */
#include "platform/ModalEnd.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/qt/Keyboard.h"

namespace {

int Held = 0;

class TInputDrop : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    return Held > 0 && IsPlayerInput(event->type());
  }
};

}  // namespace

void HoldInputUntilModalLoopEnds() {
  static TInputDrop filter;
  static QCoreApplication* filtered = nullptr;
  // A new application object needs the filter installed again.
  if (filtered != QCoreApplication::instance()) {
    filtered = QCoreApplication::instance();
    filtered->installEventFilter(&filter);
  }
  ++Held;
}

void ReleaseInputAfterModalLoop() {
  if (Held > 0) --Held;
}
