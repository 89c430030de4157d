#pragma once
#include <algorithm>
#include <string>

#include "platform/Colors.h"
#include "platform/Property.h"

// A control's font. A negative Height is the character height in pixels; 0 is the default.
struct TFont {
  explicit TFont(TPropertyOwner* owner)
      : Name(owner, "MS Sans Serif"),
        Height(owner, -11),
        Bold(owner, false),
        Color(owner, clWindowText) {}
  TProperty<std::string> Name;
  TProperty<int> Height;
  TProperty<bool> Bold;
  TProperty<TColor> Color;

  void Set(const std::string& name, int height, bool bold, TColor color) {
    Name = name;
    Height = height;
    Bold = bold;
    Color = color;
  }

  // The character height in pixels where a font is sized so (Linux, the browser): a positive
  // height counts the internal leading too, Arial's cell being about 1.15 em; 0 is 13 pixels.
  int PixelSize() const {
    const int height = Height;
    if (height < 0) return -height;
    if (height > 0) return std::max(1, (height * 40 + 23) / 46);  // height / 1.15, rounded
    return 13;
  }
  void Assign(const TFont& other) {
    Name = other.Name;
    Height = other.Height;
    Bold = other.Bold;
    Color = other.Color;
  }
};
