// sotnelov-edit: the set authors' editor: a folder's six sets, with the checker's findings as
// the author types and the questions as the game shows them.
#include <filesystem>
#include <memory>

#include "check/GameWindowGauge.h"
#include "check/Page.h"
#include "core/FileAccess.h"
#include "core/SafeStart.h"
#include "edit/EditorForm.h"
#include "edit/StartProgram.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace {

// The game's own window, where the texts are measured, made for the 800 x 600 screen the
// checker measures on, whatever screen the editor itself is on.
class TDesktopHost : public TEditorHost {
 public:
  TDesktopHost() {
    const TScreen real = *Screen;
    Screen->Assume(800, 600);
    MakeGameWindow();
    *Screen = real;
    gauge_ = std::make_unique<TGameWindowGauge>(*Form1, "800 × 600");
  }
  ~TDesktopHost() override {
    delete Form1;
    Form1 = nullptr;
  }
  TDesktopHost(const TDesktopHost&) = delete;
  TDesktopHost& operator=(const TDesktopHost&) = delete;

  const TScreenGauge& Gauge() override { return *gauge_; }

  std::string AskForFolder(const std::string& start) override {
    return ChooseFolderDialog("Открыть папку с наборами", start);
  }

  std::string Play(const std::string& folder, int set) override {
    namespace fs = std::filesystem;
    const fs::path editor = fs::u8path(ProgramPath());
    const fs::path game = editor.parent_path() / fs::u8path(GameProgramName());
    const std::string setFile =
        (fs::u8path(folder) / fs::u8path(std::to_string(set + 1) + ".txt")).u8string();
    return StartProgram(game.u8string(), {setFile});
  }

 private:
  std::unique_ptr<TGameWindowGauge> gauge_;
};

}  // namespace

int main(int argc, char** argv) {
  StartSafely();
  TApplication application(argc, argv);
  TDesktopHost host;
  auto* editor = new TEditorForm(host);
  Application->AdoptForm(editor);
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  if (arguments.size() > 1) {
    ShowErrorBox("Редактору можно дать одну папку с наборами или один набор");
    return 2;
  }
  if (arguments.empty()) {
    editor->OpenFolder(".", 0);
  } else if (!editor->OpenPath(arguments.front())) {
    return 1;
  }
  Application->Run();
  return 0;
}
