#pragma once
#include <QEvent>

#include "platform/KeyPress.h"

class QKeyEvent;

// Whether an event is a player's press: a key, a mouse button, the wheel, a shortcut.
bool IsPlayerInput(QEvent::Type type);

// What a key press means. A press with Ctrl, Alt or Meta held means nothing here but Ctrl+Q:
// those belong to the desktop and to the buttons.
TKeyPress ReadKey(const QKeyEvent& event);
