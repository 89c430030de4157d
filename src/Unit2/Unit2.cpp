/*
 * Builds the poll window in code: the constructor sets the form's look, makes four columns of bar,
 * cover, share label and letter through two helpers, then adds the button that closes the form.
 * The arrays and the named fields hold the same pointers, so a control can be reached by answer
 * number or by name.
 */
#include "Unit2/Unit2.h"

TForm2* Form2 = nullptr;

namespace {

// Slot 0 is a filler, so answers 1..4 index directly. Columns are 33 wide and 40 apart, and the
// last ends at 128 + 33 = 161, inside the client width of 170.
constexpr int kColumnLefts[5] = {0, 8, 48, 88, 128};
constexpr int kColumnTop = 32;
constexpr int kColumnHeight = 250;

}  // namespace

TForm2::TForm2() {
  Caption = "Помощь зала";
  BorderStyle = bsSizeable;
  BorderIcons = biSystemMenu;
  Position = poScreenCenter;
  Color = clBackground;
  Font.Name = "MS Sans Serif";
  Font.Height = -11;
  // The outer 178 x 379 less a sizeable frame and its title bar.
  ClientWidth = 170;
  ClientHeight = 345;

  for (int answer = 1; answer <= 4; ++answer) {
    bars_[answer] = NewColumnShape(kColumnLefts[answer], clLime);
  }
  for (int answer = 1; answer <= 4; ++answer) {
    // A cover gets exactly the bounds of its bar, so it starts out spanning the whole column.
    covers_[answer] = NewColumnShape(kColumnLefts[answer], clSilver);
  }
  for (int answer = 1; answer <= 4; ++answer) {
    shares_[answer] = NewColumnLabel(kColumnLefts[answer] - 1, 8, "", clLime);
  }
  const char* letters[5] = {"", "a", "b", "c", "d"};
  TLabel* letterLabels[5] = {};
  for (int answer = 1; answer <= 4; ++answer) {
    letterLabels[answer] = NewColumnLabel(kColumnLefts[answer], 288, letters[answer], clWindowText);
  }
  Shape1 = bars_[1], Shape2 = bars_[2], Shape3 = bars_[3], Shape4 = bars_[4];
  Shape5 = covers_[1], Shape6 = covers_[2], Shape7 = covers_[3], Shape8 = covers_[4];
  Label5 = shares_[1], Label6 = shares_[2], Label7 = shares_[3], Label8 = shares_[4];
  Label1 = letterLabels[1], Label2 = letterLabels[2], Label3 = letterLabels[3];
  Label4 = letterLabels[4];

  Button1 = new TButton(this);
  Button1->Font.Assign(Font);
  Button1->SetBounds(48, 320, 75, 25);
  Button1->Caption = "ОК";
  Button1->Default = true;
  Button1->Cancel = true;
  Button1->OnClick = [this] { Button1Click(); };
}

TShape* TForm2::NewColumnShape(int left, TColor fill) {
  auto* shape = new TShape(this);
  shape->SetBounds(left, kColumnTop, 33, kColumnHeight);
  shape->Brush.Color = fill;
  shape->Pen.Color = clBlue;
  shape->Pen.Width = 3;
  return shape;
}

TLabel* TForm2::NewColumnLabel(int left, int top, const char* caption, TColor color) {
  auto* label = new TLabel(this);
  label->SetBounds(left, top, 33, 13);
  label->Font.Set("Arial", -13, true, color);
  label->Alignment = taCenter;
  label->Caption = caption;
  return label;
}
