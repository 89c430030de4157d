// The page's side of a program that shows no window: a window that is never shown stays out of
// the page's view anyway, and a page has no files to write a picture to.
#include "platform/Driver.h"

void PrepareOffscreen(const std::string& /*program*/) {}

std::string SaveFormPicture(TForm& /*form*/, const std::string& /*path*/, int /*width*/,
                            int /*height*/) {
  return "a page cannot write a window's picture to a file";
}
