#pragma once
#include <QColor>
#include <QFont>

#include "platform/Colors.h"
#include "platform/Font.h"

// The colour as Qt paints it; system colours take the values this desktop stands for.
QColor ToQColor(TColor color);
// The font as Qt draws it, with "Arial" and "MS Sans Serif" resolved to faces of Arial's metrics.
QFont ToQFont(const TFont& font);
