#pragma once

// The primary screen as the program sees it. The work area is the part of it that the desktop's
// panels leave free, in the screen's coordinates.
struct TScreen {
  int Width = 0;
  int Height = 0;
  int PixelsPerInch = 96;
  int WorkAreaLeft = 0;
  int WorkAreaTop = 0;
  int WorkAreaWidth = 0;
  int WorkAreaHeight = 0;

  // A screen of this size without panels: what the checker and the tests play on.
  void Assume(int width, int height) {
    Width = WorkAreaWidth = width;
    Height = WorkAreaHeight = height;
    WorkAreaLeft = WorkAreaTop = 0;
  }
};
extern TScreen* Screen;
