#pragma once
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/Colors.h"
#include "support/TempFolder.h"

class QMessageBox;

// Acts on modal windows as they open: each step waits until its window is the active modal one,
// then acts on it from inside that window's own event loop.
class TModalScript {
 public:
  using Match = std::function<bool(QWidget*)>;
  using Act = std::function<void(QWidget*)>;
  TModalScript();
  ~TModalScript();
  TModalScript& Then(Match match, Act act);

 private:
  void Poll();
  struct Step {
    Match match;
    Act act;
  };
  std::deque<Step> steps_;
  std::unique_ptr<QTimer> timer_;
};

bool IsMessageBox(QWidget* modal);
std::string BoxText(QWidget* box);
// Presses the button of a message box whose caption is given ("&Yes", "&No", "OK").
void PressBoxButton(QWidget* box, const char* caption);

// The three windows, made afresh for each test, in a scratch working folder.
class GameWindow : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteSet(int n, const std::string& bytes);
  void CopyShippedSet(int n);
  // "Начать Игру" with set n picked in the chooser.
  void StartGame(int set);
  QColor PixelAt(int x, int y);

  TTempFolder scratch_{"game"};
  const std::string& folder_ = scratch_.Path();
  std::string previousFolder_;
};

std::string SetRecord(const std::string& question, int right);
