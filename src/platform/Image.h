#pragma once
#include <string>

#include "platform/Control.h"

// A picture stretched to the control.
class TImage : public TControl {
 public:
  explicit TImage(TForm* form);

  // One of the pictures built into the program, by its file name ("title.ppm").
  void LoadPicture(const std::string& name);
};
