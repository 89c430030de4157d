// What the window model does alike on every system: it measures in the game's own labels and
// plays a question up as a game shows it.
#include "check/WindowModel.h"

#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"

TFit TWindowModel::Measure(TFrame frame, const std::string& caption) const {
  const TLabel* label = frame == TFrame::Question ? Form1->LabelQuestion : Form1->LabelAnswerA;
  const TInkBox ink = label->InkBounds(caption);
  return {ink.Left, ink.Top, ink.Right, ink.Bottom, label->Width, label->Height};
}

std::string TWindowModel::ScreenName() const {
  return std::to_string(Screen->Width) + " × " + std::to_string(Screen->Height);
}

TPageSize TWindowModel::ShowQuestion(const TQuestionStore& store, int number) {
  QuestionStore = store;
  BeginGame();
  while (QuestionNo < number) NextQuestion();
  return LayoutPage();
}
