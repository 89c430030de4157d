#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  Caption = "Помощь зала";
  BorderStyle = bsSizeable;
  BorderIcons = biSystemMenu;
  Position = poScreenCenter;
  Color = clBackground;
  ClientWidth = 170;
  ClientHeight = 345;
}
