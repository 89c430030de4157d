#pragma once
#include <memory>
#include <string>

#include "check/Findings.h"
#include "core/QuestionStore.h"

// The game's main window on the checker's screen, made on Qt's offscreen platform: the checker
// measures texts in the very labels that show them and pictures questions as a game shows them.
// Needs a running TApplication whose screen is set to the size to check for.
class TWindowModel : public TScreenGauge {
 public:
  TWindowModel();
  ~TWindowModel() override;
  TWindowModel(const TWindowModel&) = delete;
  TWindowModel& operator=(const TWindowModel&) = delete;

  TFit Measure(TFrame frame, const std::string& caption) const override;
  bool CanShow(char32_t character) const override;
  std::string ScreenName() const override;
  // The font family the answers are measured in: on this machine, what "Arial" resolves to.
  std::string MeasuredFamily() const;
  // Plays the store up to question `number` as a game does and saves the window as a PNG file.
  // Returns why the file could not be written, or an empty string.
  std::string SaveQuestion(const TQuestionStore& store, int number, const std::string& path);

 private:
  std::unique_ptr<class QFontMetrics> metrics_;  // of the answers' font
};
