#pragma once
#include <string>
#include <utility>

#include "check/Findings.h"

class TForm1;

// The checker's screen as the game's main window lays it out: texts are measured in the very
// labels that show them, by the form library of the system the program runs on.
class TGameWindowGauge : public TScreenGauge {
 public:
  // The window must outlive the gauge; `screen` names the screen it was laid out for.
  TGameWindowGauge(const TForm1& window, std::string screen)
      : window_(window), screen_(std::move(screen)) {}

  TFit Measure(TFrame frame, const std::string& caption) const override;
  bool CanShow(char32_t character) const override;
  std::string ScreenName() const override { return screen_; }
  // The font family the answers are measured in: on this machine, what "Arial" resolves to.
  std::string MeasuredFamily() const;

 private:
  const TForm1& window_;
  std::string screen_;
};
