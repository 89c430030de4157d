/*
 * Answers the checker's measuring questions from the live labels of the game window, passing ink
 * bounds and label size on unchanged.
 */
#include "check/GameWindowGauge.h"

#include "main/main.h"

TFit TGameWindowGauge::Measure(TFrame frame, const std::string& caption) const {
  // Answer A's label stands for the frame of every answer.
  const TLabel* label = frame == TFrame::Question ? window_.LabelQuestion : window_.LabelAnswerA;
  const TInkBox ink = label->InkBounds(caption);
  return {ink.Left, ink.Top, ink.Right, ink.Bottom, label->Width, label->Height};
}

bool TGameWindowGauge::CanShow(char32_t character) const {
  return window_.LabelAnswerA->CanShow(character);
}

std::string TGameWindowGauge::MeasuredFamily() const {
  return window_.LabelAnswerA->FontFamily();
}
