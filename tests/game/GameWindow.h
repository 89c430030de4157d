#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/Player.h"
#include "support/TempFolder.h"

// The three windows, made afresh for each test, in a scratch working folder.
class GameWindow : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteSet(int n, const std::string& bytes);
  void CopyShippedSet(int n);
  // "Начать Игру" with set n picked in the chooser.
  void StartGame(int set);

  TTempFolder scratch_{"game"};
  const std::string& folder_ = scratch_.Path();
  std::string previousFolder_;
};

// A question of a set file with its four answers, named after it.
std::string SetRecord(const std::string& question, int right);
// A colour as the tests print it: "RGB(255, 192, 128)".
std::string ColorText(TColor color);
