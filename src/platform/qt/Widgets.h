#pragma once
class QWidget;
class TControl;
class TForm;

// The Qt widget under a control or a window: what the checker and the tests grab, press and read.
QWidget* WidgetOf(const TControl* control);
QWidget* WidgetOf(const TForm* form);
