#pragma once
#include <memory>
#include <string>

#include "check/Findings.h"
#include "check/Page.h"
#include "core/QuestionStore.h"

class TApplication;

// Starts the form library for windows that no screen shows, on a screen of this size without
// panels: the screen the texts are checked for.
std::unique_ptr<TApplication> StartOffscreen(int& argc, char** argv, int width, int height);

// The game's main window on the checker's screen, never shown: the checker measures texts in the
// very labels that show them, drawn by the toolkit the game runs on, and pictures questions as a
// game shows them. Needs a TApplication from StartOffscreen. What the systems share is in
// check/WindowModel.cpp; CMake adds one of check/qt/WindowModel.cpp and
// check/win32/WindowModel.cpp.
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
  // Plays the store up to question `number` as a game does; returns the page to picture.
  static TPageSize ShowQuestion(const TQuestionStore& store, int number);

  struct TState;
  std::unique_ptr<TState> state_;
};
