/*
 * Finds the Qt widget behind a control or form and copies a control's properties onto its widget.
 * The driver object is itself the widget, so a cast across its base classes reaches it and gives
 * nullptr for a driver that is no QWidget.
 */
#include "platform/qt/ControlWidget.h"

#include "platform/Form.h"
#include "platform/qt/QtPaint.h"

#include <algorithm>

QWidget* WidgetOf(const TControl* control) {
  return dynamic_cast<QWidget*>(&control->Driver());
}

QWidget* WidgetOf(const TForm* form) {
  return dynamic_cast<QWidget*>(&form->Driver());
}

void SyncWidget(QWidget& widget, const TControl& control) {
  const QString description = QString::fromStdString(control.AccessibleDescription);
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
  // A negative size becomes 0.
  widget.setGeometry(control.Left, control.Top, std::max(0, control.Width.Get()),
                     std::max(0, control.Height.Get()));
  widget.setVisible(control.Visible);
  widget.setEnabled(control.Enabled);
  if (control.Cursor == crHandPoint) {
    widget.setCursor(Qt::PointingHandCursor);
  } else {
    widget.unsetCursor();
  }
  const QFont font = ToQFont(control.Font);
  if (widget.font() != font) widget.setFont(font);
  widget.update();
}
