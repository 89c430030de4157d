// The window tests run the real forms on Qt's offscreen platform, inside one application.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  // The window tests play on the screen the layout is made for (tests/widgets/offscreen.json),
  // where nothing is scaled or moved. The screen tests set sizes of their own.
  Screen->Assume(800, 600);
  return RUN_ALL_TESTS();
}
