#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/GameWindow.h"

class TLabel;
class TPropertyOwner;

// Records the reveal's timeline through the sleep, sound and repaint seams, without waiting.
class Answering : public GameWindow {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks an answer with the mouse button and answers the confirmation; returns its question.
  std::string Answer(TLabel* label, const char* reply = "&Yes",
                     TMouseButton button = TMouseButton::Left);

  std::vector<std::string> timeline_;
  std::function<void()> duringSleep_;
};
