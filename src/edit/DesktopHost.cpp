#include "edit/DesktopHost.h"

#include <filesystem>

#include "check/Page.h"
#include "core/FileAccess.h"
#include "edit/StartProgram.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

TDesktopHost::TDesktopHost() {
  const TScreen real = *Screen;
  Screen->Assume(800, 600);
  MakeGameWindow();
  *Screen = real;
  gauge_ = std::make_unique<TGameWindowGauge>(*Form1, "800 × 600");
}

TDesktopHost::~TDesktopHost() {
  gauge_.reset();
  delete Form1;
  Form1 = nullptr;
}

std::string TDesktopHost::AskForFolder(const std::string& start) {
  return ChooseFolderDialog("Открыть папку с наборами", start);
}

std::string TDesktopHost::Play(const std::string& folder, int set) {
  namespace fs = std::filesystem;
  const fs::path game = fs::u8path(ProgramPath()).parent_path() / fs::u8path(GameProgramName());
  const std::string setFile =
      (fs::u8path(folder) / fs::u8path(std::to_string(set + 1) + ".txt")).u8string();
  return StartProgram(game.u8string(), {setFile});
}
