#pragma once
#include <cstdint>
#include <functional>

#include "platform/Form.h"
#include "platform/Label.h"

// The set chooser: one big number per question set; each set can be picked once per run.
class TForm3 : public TForm {
 public:
  TForm3();

  TLabel *Label42, *Label1, *Label2, *Label3, *Label4, *Label5;  // sets 1..6
  // Reads set 1..6 into the question store; the game hands it over before showing the chooser.
  std::function<void(std::uint8_t)> OnPickSet;

  void Label42MouseDown() { PickSet(Label42, 1); }
  void Label1MouseDown() { PickSet(Label1, 2); }
  void Label2MouseDown() { PickSet(Label2, 3); }
  void Label3MouseDown() { PickSet(Label3, 4); }
  void Label4MouseDown() { PickSet(Label4, 5); }
  void Label5MouseDown() { PickSet(Label5, 6); }

 protected:
  // 1..6 pick the set of that number while it is offered; Esc closes the chooser.
  bool FormKeyDown(const TKeyPress& key) override;

 private:
  // Hides the set's label for good, loads the set and closes the chooser. A failed load leaves
  // the chooser open, so that another set can be picked.
  void PickSet(TLabel* label, std::uint8_t set);
  TLabel* NewSetLabel(int left, int top, int width, int height, const char* caption);
  // Tells a screen reader which sets are still offered.
  void DescribeOffer();
};

extern TForm3* Form3;
