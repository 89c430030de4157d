// The back end's tests run the real forms on Wine's desktop, inside one application.
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  // The screen the layout is made for, where nothing is scaled; the layout tests set their own.
  Screen->Assume(800, 600);
  return RUN_ALL_TESTS();
}
