#pragma once
#include <cstdint>

// a * b / c with a 64-bit product, rounded to the nearest whole number, halves away from zero.
// Gives -1 when c is 0 or the result does not fit 32 bits.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

struct TBounds {
  int Left, Top, Width, Height;
  bool operator==(const TBounds& o) const {
    return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
  }
};

// A control's place scaled by m / d: its edges, not its size, go through MulDiv, so that
// neighbours stay neighbours.
TBounds ScaleBounds(const TBounds& bounds, int m, int d);

// A font height scaled by m / d through its size in points at the given pixels per inch.
int ScaleFontHeight(int height, int m, int d, int pixelsPerInch);

// The size the main window is laid out for.
constexpr std::int32_t DesignWidth = 800;
constexpr std::int32_t DesignHeight = 600;
constexpr std::int32_t DesignPPI = 96;
constexpr std::int32_t DesignFontHeight = -11;

// How the main window is fitted to a screen.
struct TAdaptation {
  bool Scales = false;  // the window's size and controls are scaled by M / D
  int OuterWidth = 0;   // the restored outer size, set before scaling
  int OuterHeight = 0;
  int M = 1, D = 1;
  bool ScalesFonts = false;  // every control's font height is then multiplied by FontFactor
  int FontFactor = 1;
  // The design screen of 800 x 600 as the scale makes it: the layout's page.
  int PageWidth = DesignWidth;
  int PageHeight = DesignHeight;
};

// The width of the desktop's free area (the screen less its panels) sets the scale, or its height
// where that gives the smaller factor (an area wider than 4:3), so that the whole window stays
// on it.
TAdaptation PlanAdaptation(int workAreaWidth, int workAreaHeight, int pixelsPerInch, int outerWidth,
                           int outerHeight, int windowFontHeight = DesignFontHeight);

// Where a layout of the given extent starts in a client area, along one axis: centred, with equal
// margins, but never further in than the room the page leaves, so that on the design screen (and
// wherever the page fills the area) the layout keeps its designed place. Never negative.
int CentredOffset(int clientExtent, int layoutExtent, int pageExtent);

// The scale m / d that makes a layout of layoutWidth x layoutHeight fit a smaller client area,
// the tighter of the two sides; m == d where it fits already.
struct TScale {
  int M = 1, D = 1;
};
TScale FitIntoClientArea(int clientWidth, int clientHeight, int layoutWidth, int layoutHeight);
