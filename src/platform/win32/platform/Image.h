#pragma once
#include <string>

#include "platform/Control.h"

struct HBITMAP__;

// A picture stretched to the control.
class TImage : public TControl {
 public:
  explicit TImage(TForm* form);
  ~TImage() override;

  // One of the pictures built into the program, by its file name ("title.ppm").
  void LoadPicture(const std::string& name);

  void Paint(HDC__* dc) override;

 private:
  HBITMAP__* picture_ = nullptr;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
};
