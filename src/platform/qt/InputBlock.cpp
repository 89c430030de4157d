/*
 * Swallows the player's input to one form's window while a block object lives, through an event
 * filter on the whole application; a count shared by the blocks tells whether one stands.
 */
#include "platform/InputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/Keyboard.h"
#include "platform/qt/Widgets.h"

namespace {
int Blocks = 0;
}

struct TWindowInputBlock::TFilter : QObject {
  explicit TFilter(TForm* form) : Window(WidgetOf(form)) {}
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!IsPlayerInput(event->type()) || !target->isWidgetType()) return false;
    return static_cast<QWidget*>(target)->window() == Window;
  }
  QWidget* Window;
};

TWindowInputBlock::TWindowInputBlock(TForm* form) : filter_(std::make_unique<TFilter>(form)) {
  ++Blocks;
  qApp->installEventFilter(filter_.get());
}

TWindowInputBlock::~TWindowInputBlock() {
  // Presses still queued are delivered while the filter stands, so they are dropped instead of
  // reaching the window afterwards.
  if (!Application || !Application->Terminated) QCoreApplication::processEvents();
  qApp->removeEventFilter(filter_.get());
  --Blocks;
}

bool TWindowInputBlock::Active() {
  return Blocks > 0;
}
