#pragma once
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

  void Assign(const TFont& other) {
    Name = other.Name;
    Height = other.Height;
    Bold = other.Bold;
    Color = other.Color;
  }
};
