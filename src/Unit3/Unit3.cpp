/*
 * Shows six numbers to choose a question set from and passes the choice to OnPickSet. Mouse clicks
 * reach PickSet through the handlers bound in the constructor, and digit keys press the same
 * labels. A label's Visible flag is the only record of whether its set is still offered.
 */
#include "Unit3/Unit3.h"

#include <vector>

#include "core/Spoken.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  Caption = "Выбор вопросов";
  BorderStyle = bsSingle;
  BorderIcons = biSystemMenu;
  Position = poScreenCenter;
  Color = clBackground;
  ClientHeight = 566;
  ClientWidth = 792;
  Label42 = NewSetLabel(8, 11, 361, 150, "1");
  Label1 = NewSetLabel(400, 11, 377, 150, "2");
  Label2 = NewSetLabel(8, 187, 361, 158, "3");
  Label3 = NewSetLabel(400, 187, 377, 158, "4");
  Label4 = NewSetLabel(8, 371, 361, 166, "5");
  Label5 = NewSetLabel(400, 371, 377, 166, "6");
  Label42->OnMouseDown = [this] { Label42MouseDown(); };
  Label1->OnMouseDown = [this] { Label1MouseDown(); };
  Label2->OnMouseDown = [this] { Label2MouseDown(); };
  Label3->OnMouseDown = [this] { Label3MouseDown(); };
  Label4->OnMouseDown = [this] { Label4MouseDown(); };
  Label5->OnMouseDown = [this] { Label5MouseDown(); };
  // Must come after all six labels exist, since DescribeOffer reads each one.
  DescribeOffer();
}

void TForm3::DescribeOffer() {
  std::vector<int> offered;
  const TLabel* const sets[6] = {Label42, Label1, Label2, Label3, Label4, Label5};
  for (int set = 1; set <= 6; ++set) {
    if (sets[set - 1]->Visible) offered.push_back(set);
  }
  AccessibleDescription = ChooserSpoken(offered);
}

TLabel* TForm3::NewSetLabel(int left, int top, int width, int height, const char* caption) {
  auto* label = new TLabel(this);
  label->SetBounds(left, top, width, height);
  label->Font.Set("Arial", -133, true, clWhite);
  label->Alignment = taCenter;
  label->Caption = caption;
  label->Cursor = crHandPoint;
  return label;
}

bool TForm3::FormKeyDown(const TKeyPress& key) {
  if (key.Escape) {
    Close();
    return true;
  }
  TLabel* const sets[7] = {nullptr, Label42, Label1, Label2, Label3, Label4, Label5};
  if (key.Digit < '1' || key.Digit > '6') return false;
  // The range check above keeps the index in 1..6, clear of the null slot 0; '3' gives index 3,
  // which is Label2.
  sets[key.Digit - '0']->Press();
  return true;
}

// The label is hidden and the description rebuilt before the callback runs, so an exception from
// OnPickSet skips Close but leaves the set withdrawn. With no callback set, the form just closes.
void TForm3::PickSet(TLabel* label, std::uint8_t set) {
  label->Visible = false;
  DescribeOffer();
  if (OnPickSet) OnPickSet(set);
  Close();
}
