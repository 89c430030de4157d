#pragma once
#include <string>

#include "check/Findings.h"
#include "core/QuestionStore.h"

// The game's main window on an 800 x 600 screen, made on Qt's offscreen platform: the checker
// measures texts in the very labels that show them and pictures questions as a game shows them.
// Needs a running TApplication whose screen is set to 800 x 600.
class TWindowModel {
 public:
  TWindowModel();
  ~TWindowModel();
  TWindowModel(const TWindowModel&) = delete;
  TWindowModel& operator=(const TWindowModel&) = delete;

  TFit Measure(TFrame frame, const std::string& caption) const;
  // The font family the answers are measured in: on this machine, what "Arial" resolves to.
  std::string MeasuredFamily() const;
  // Plays the store up to question `number` as a game does and saves the window as a PNG file.
  // Returns false when the file cannot be written.
  bool SaveQuestion(const TQuestionStore& store, int number, const std::string& path);
};
