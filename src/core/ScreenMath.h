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
  // The scaled layout stands in the middle of a screen wider or taller than 4:3: every control
  // moves right on a wide screen, down on a tall one.
  int ShiftRight = 0;
  int ShiftDown = 0;
};

// The screen's width sets the scale, or its height where that gives the smaller factor (a screen
// wider than 4:3), so that the whole window stays on the screen.
TAdaptation PlanAdaptation(int screenWidth, int screenHeight, int pixelsPerInch, int outerWidth,
                           int outerHeight, int windowFontHeight = DesignFontHeight);
