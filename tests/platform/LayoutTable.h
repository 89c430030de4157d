#pragma once
// The main window's layout on the design screen of 800 x 600, as the player must see it: one
// table for the tests of every back end.
#include "main/main.h"
#include "platform/Colors.h"

// How a label sized to its caption keeps its place: by its right edge or by its left.
enum TFit { Fixed, RightEdgeFixed, LeftEdgeFixed };

struct TPlace {
  const char* Name;
  TControl* (*Control)();
  int Left, Top, Width, Height;
  int FontPixels;  // 0: no font of its own to check
  bool Bold;
  TColor FontColor;
  TFit Fit;
};

#define AT(name) #name, []() -> TControl* { return Form1->name; }
inline const TColor kCyan = RGB(128, 255, 255), kGrey = RGB(224, 224, 224),
                    kYellow = RGB(255, 255, 128);

inline const TPlace kLayout[] = {
    {AT(Shape1), 200, 0, 3, 569, 0, false, 0, Fixed},
    {AT(Shape2), 600, -3, 3, 569, 0, false, 0, Fixed},
    {AT(Shape7), 0, 450, 600, 3, 0, false, 0, Fixed},
    {AT(Shape9), 203, 522, 397, 3, 0, false, 0, Fixed},
    {AT(Label3), 176, 88, 15, 32, 27, true, kCyan, RightEdgeFixed},
    {AT(Label4), 8, 56, 153, 22, 19, true, kCyan, LeftEdgeFixed},
    {AT(Label5), 8, 136, 185, 41, 16, true, kGrey, Fixed},
    {AT(Label6), 182, 184, 12, 24, 21, true, kGrey, RightEdgeFixed},
    {AT(Label7), 8, 216, 185, 41, 16, true, kYellow, Fixed},
    {AT(Label8), 179, 264, 15, 32, 27, true, kYellow, RightEdgeFixed},
    {AT(Label9), 208, 456, 385, 19, 16, true, RGB(168, 192, 255), Fixed},
    {AT(Shape11), 208, 160, 385, 137, 0, false, 0, Fixed},
    {AT(LabelQuestion), 224, 168, 353, 121, 19, false, clWhite, Fixed},
    {AT(Shape15), 408, 384, 177, 57, 0, false, 0, Fixed},
    {AT(LabelAnswerA), 224, 328, 161, 33, 16, false, clWhite, Fixed},
    {AT(LabelAnswerD), 416, 400, 161, 33, 16, false, clWhite, Fixed},
    {AT(Label10), 616, 480, 25, 25, 16, false, clWhite, Fixed},
    {AT(Label24), 616, 32, 25, 25, 16, false, clWhite, Fixed},
    {AT(Label25), 656, 480, 113, 25, 16, false, clWhite, Fixed},
    {AT(Label29), 656, 352, 113, 25, 19, true, clWhite, Fixed},
    {AT(Label30), 656, 320, 113, 25, 16, false, clWhite, Fixed},
    {AT(Label39), 656, 32, 113, 25, 19, true, clWhite, Fixed},
    {AT(Label1), 8, 8, 185, 33, 32, true, kCyan, Fixed},
    {AT(Label2), 8, 488, 185, 33, 32, false, clWindowText, Fixed},
    {AT(Label40), 8, 461, 185, 20, 16, true, clWindowText, Fixed},
    {AT(Image1), 208, 8, 385, 137, 0, false, 0, Fixed},
    {AT(Label42), 8, 344, 185, 97, 67, true, clGradientActiveCaption, Fixed},
    {AT(Label43), 8, 544, 185, 22, 13, true, clNavy, Fixed},
    {AT(Button1), 216, 488, 113, 25, 11, false, 0, Fixed},
    {AT(ButtonStartGame), 344, 536, 113, 25, 11, false, 0, Fixed},
    {AT(Button4), 640, 536, 113, 25, 11, false, 0, Fixed},
};

#undef AT
