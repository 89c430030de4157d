#pragma once
#include <string>

#include "check/GameWindowGauge.h"
#include "core/QuestionStore.h"

// The game's main window on the checker's screen, never shown: the checker measures texts in the
// very labels that show them, drawn by the form library the game runs on, and pictures questions
// as a game shows them. Needs a TApplication from StartOffscreen.
class TWindowModel : public TGameWindowGauge {
 public:
  TWindowModel();
  ~TWindowModel() override;
  TWindowModel(const TWindowModel&) = delete;
  TWindowModel& operator=(const TWindowModel&) = delete;

  // Plays the store up to question `number` as a game does and saves the window as a PNG file.
  // Returns why the file could not be written, or an empty string.
  std::string SaveQuestion(const TQuestionStore& store, int number, const std::string& path);
};
