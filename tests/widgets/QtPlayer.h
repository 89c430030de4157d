#pragma once
// The player's modal windows as Qt has them, for the tests that watch Qt's own loop.
#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "game/Player.h"

TModal ModalOf(QWidget* window);
