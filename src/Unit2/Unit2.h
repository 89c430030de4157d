#pragma once
#include "Form.h"

// The audience poll window.
class TForm2 : public TForm {
 public:
  TForm2();
};

extern TForm2* Form2;
