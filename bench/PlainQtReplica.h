#pragma once
class QWidget;

// The game's main window written in plain Qt widgets, with no form layer: the same sixty
// captions in the same fonts, the dividers and frames, the title picture, the icon, the buttons,
// a hidden chooser and poll window and a timer for the clock. What start-up costs the toolkit
// itself for exactly this window, against which the game is measured.
QWidget* MakePlainQtReplica();
