#pragma once
// The layout's arithmetic for the tests, kept apart from windows.h, whose MulDiv would clash with
// the game's.

struct TBox {
  int Left, Top, Width, Height;
};

// How the main window (772 x 567 at 96 pixels per inch) is fitted to a screen of this size.
struct TScreenScale {
  int M, D;
  int ClientHeight;  // the client height it is given
  int PageWidth, PageHeight;
};
TScreenScale ScaleForScreen(int width, int height);

TBox ScaledBox(const TBox& box, int m, int d);
// Where the layout starts along one axis of a client area.
int LayoutOffset(int clientExtent, int layoutExtent, int pageExtent);
