#pragma once
#include <array>

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"

// The audience poll: one column per answer, a lime bar rising from the bottom under a silver
// cover, the share in percent above it and the letter below.
class TForm2 : public TForm {
 public:
  TForm2();

  TShape *Shape1, *Shape2, *Shape3, *Shape4;  // bars a..d
  TShape *Shape5, *Shape6, *Shape7, *Shape8;  // covers a..d
  TLabel *Label5, *Label6, *Label7, *Label8;  // shares a..d
  TLabel *Label1, *Label2, *Label3, *Label4;  // letters a..d
  TButton* Button1;                           // "ОК"

  // The bar, cover and share label of answer 1..4.
  TShape* Bar(int answer) const { return bars_[answer]; }
  TShape* Cover(int answer) const { return covers_[answer]; }
  TLabel* Share(int answer) const { return shares_[answer]; }

  void Button1Click() { Close(); }

 private:
  TShape* NewColumnShape(int left, TColor fill);
  TLabel* NewColumnLabel(int left, int top, const char* caption, TColor color);
  std::array<TShape*, 5> bars_{};
  std::array<TShape*, 5> covers_{};
  std::array<TLabel*, 5> shares_{};
};

extern TForm2* Form2;
