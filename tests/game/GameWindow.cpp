/*
 * Puts the game into a known state around each test and gives tests the means to make question
 * sets and start a game. SetUp makes the scratch folder current, resets the game's globals and
 * builds the forms; TearDown undoes this. The helpers write sets into that same folder and click
 * through the forms, so they rely on SetUp.
 */
#include "game/GameWindow.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "main/ClockThread.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"

void GameWindow::SetUp() {
  ASSERT_FALSE(folder_.empty());
  namespace fs = std::filesystem;
  previousFolder_ = fs::current_path().u8string();
  fs::current_path(fs::u8path(folder_));
  QuestionStore = TQuestionStore();
  QuestionNo = 0;
  Winnings = Guaranteed = AtRisk = 0;
  GameStart = 0;
  GameRunning = false;
  SetEverLoaded = false;
  Form1 = new TForm1();
  Form2 = new TForm2();
  Form3 = new TForm3();
  Form1->Show();
  // A fatal failure here makes GoogleTest skip the test's body.
  ASSERT_TRUE(WaitUntilShown(Form1));
}

void GameWindow::TearDown() {
  StopClock();
  delete Form3;
  delete Form2;
  delete Form1;
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Application->Terminated = false;
  // Leaves the scratch folder before scratch_ is destroyed, which happens after TearDown.
  std::filesystem::current_path(std::filesystem::u8path(previousFolder_));
}

void GameWindow::WriteSet(int n, const std::string& bytes) {
  scratch_.Write(std::to_string(n) + ".txt", bytes);
}

void GameWindow::CopyShippedSet(int n) {
  const std::string name = "/" + std::to_string(n) + ".txt";
  std::ifstream in(std::filesystem::u8path(std::string(SOTNELOV_RUN_DIR) + name), std::ios::binary);
  std::ofstream(std::filesystem::u8path(folder_ + name), std::ios::binary) << in.rdbuf();
}

void GameWindow::StartGame(int set) {
  // Index 0 is a filler, so set 1 finds Label42 and set 6 Label5; `set` must be 1 to 6.
  TLabel* labels[] = {nullptr,       Form3->Label42, Form3->Label1, Form3->Label2,
                      Form3->Label3, Form3->Label4,  Form3->Label5};
  TModalScript script;
  // Queued before the click below, because the step acts from inside the chooser's own loop.
  script.Then(IsForm(Form3), [&](const TModal&) { Click(labels[set]); });
  Click(Form1->ButtonStartGame);
}

// Six CRLF lines; `right` goes out unchecked, so a test can pass 9 to match none of the answers.
std::string SetRecord(const std::string& question, int right) {
  return question + "\r\n" + std::to_string(right) + "\r\n" + question + " a\r\n" + question +
         " b\r\n" + question + " c\r\n" + question + " d\r\n";
}

std::string ColorText(TColor color) {
  char name[32];
  // Red is the lowest byte: 0x80C0FF prints as RGB(255, 192, 128).
  std::snprintf(name, sizeof name, "RGB(%u, %u, %u)", color & 0xFF, color >> 8 & 0xFF,
                color >> 16 & 0xFF);
  return name;
}
