/*
 * Ties a picture control to its driver, which does the loading.
 */
#include "platform/Image.h"

#include "platform/Driver.h"

TImage::TImage(TForm* form) : TControl(form) {
  ParentFont = true;
  Attach(MakeDriver(*this));
}

void TImage::LoadPicture(const std::string& name) {
  Driver().LoadPicture(name);
}
