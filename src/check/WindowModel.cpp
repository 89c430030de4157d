/*
 * Builds the game's main window for the gauge to measure in, and replays a store question by
 * question to picture a page. The form, the store and the question number are globals shared with
 * the game.
 */
#include "check/WindowModel.h"

#include "check/Page.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"

namespace {

const TForm1& MadeGameWindow() {
  MakeGameWindow();
  return *Form1;
}

std::string ScreenOfThisRun() {
  return std::to_string(Screen->Width) + " × " + std::to_string(Screen->Height);
}

}  // namespace

TWindowModel::TWindowModel() : TGameWindowGauge(MadeGameWindow(), ScreenOfThisRun()) {}

TWindowModel::~TWindowModel() {
  delete Form1;
  Form1 = nullptr;
}

std::string TWindowModel::SaveQuestion(const TQuestionStore& store, int number,
                                       const std::string& path) {
  // Each picture starts a new game, so the result does not depend on the question shown before.
  QuestionStore = store;
  BeginGame();
  while (QuestionNo < number) NextQuestion();
  const TPageSize page = LayoutPage();
  return Form1->SavePicture(path, page.Width, page.Height);
}
