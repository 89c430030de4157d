#pragma once
#include <functional>

class QWidget;
class TControl;
class TForm;

// The Qt widget under a control or a window: what the checker and the tests grab, press and read.
QWidget* WidgetOf(const TControl* control);
QWidget* WidgetOf(const TForm* form);

// Tests watch the order of immediate repaints; an empty function stops watching.
void SetRepaintObserver(std::function<void(QWidget*)> observer);
void NotifyRepaint(QWidget* widget);
