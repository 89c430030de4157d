#pragma once
#include <cstdint>

// A colour as 0x00BBGGRR, or one of the system colours (high byte 0x80), whose value is looked
// up whenever it is drawn.
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clNavy = RGB(0, 0, 128);

constexpr TColor clBackground = 0x80000001;             // the desktop
constexpr TColor clWindowText = 0x80000008;             // text in windows
constexpr TColor clGradientActiveCaption = 0x8000001B;  // right end of an active title bar

// A colour as it is painted where the system gives no colours to read (Linux, the browser):
// system colours take fixed values. The classic teal desktop sits midway in brightness, so the
// white and pale captions and the black ones all stand out on it.
constexpr TColor FixedColor(TColor color) {
  switch (color) {
    case clBackground:
      return RGB(0, 128, 128);
    case clWindowText:
      return RGB(0, 0, 0);
    case clGradientActiveCaption:
      return RGB(166, 202, 240);
    default:
      return color & 0xFFFFFF;
  }
}
