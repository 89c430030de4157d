// What a program that shows no window (the checker) asks of the form library: a screen of the
// size it names, and pictures of its windows. Kept apart from Application.cpp and Form.cpp, so
// that a program that takes no pictures links none of the back ends' picture code.
#include <string>

#include "platform/Application.h"
#include "platform/Driver.h"
#include "platform/Form.h"

std::unique_ptr<TApplication> StartOffscreen(int& argc, char** argv, int width, int height) {
  PrepareOffscreen(argc > 0 && argv[0] ? argv[0] : "");
  auto application = std::make_unique<TApplication>(argc, argv);
  Screen->Assume(width, height);
  return application;
}

std::string TForm::SavePicture(const std::string& path, int width, int height) {
  const int clientWidth = Showing() ? ShownClientWidth() : ClientWidth.Get();
  const int clientHeight = Showing() ? ShownClientHeight() : ClientHeight.Get();
  if (width <= 0 || height <= 0 || width > clientWidth || height > clientHeight) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is not part of a window of " + std::to_string(clientWidth) + " x " +
           std::to_string(clientHeight);
  }
  return SaveFormPicture(*this, path, width, height);
}
