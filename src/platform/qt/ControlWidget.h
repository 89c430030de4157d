#pragma once
#include <QWidget>

#include "platform/Control.h"
#include "platform/Driver.h"
#include "platform/qt/Widgets.h"

// Brings a control's widget in line with what every control has: place, visibility, the enabled
// state, cursor, font and description.
void SyncWidget(QWidget& widget, const TControl& control);

// A control's widget, a child of its form's, which is its driver too.
template <class Widget>
class TControlWidget : public Widget, public TControlDriver {
 public:
  explicit TControlWidget(TControl& control)
      : Widget(WidgetOf(control.Form())), control_(control) {}

  void Sync() override { SyncWidget(*this, control_); }
  void Repaint() override { this->repaint(); }
  void SetFocus() override { this->setFocus(Qt::OtherFocusReason); }
  bool Focused() const override { return this->window()->focusWidget() == this; }

 protected:
  TControl& control_;
};
