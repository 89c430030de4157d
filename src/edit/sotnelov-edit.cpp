// sotnelov-edit: the set authors' editor: a folder's six sets, with the checker's findings as
// the author types and the questions as the game shows them; from the command line, questions
// of other formats made sets, and a set made Moodle's.
#include <iostream>
#include <string>
#include <vector>

#include "check/Console.h"
#include "check/GameWindowGauge.h"
#include "check/Page.h"
#include "core/FileAccess.h"
#include "core/SafeStart.h"
#include "edit/DesktopHost.h"
#include "edit/EditorCommand.h"
#include "edit/EditorForm.h"
#include "edit/ParentConsole.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace {

int RunCommand(const TEditorCommand& command, int& argc, char** argv) {
  if (!command.UsageError.empty()) {
    std::cerr << "sotnelov-edit: " << command.UsageError << "\n"
              << "Справка: sotnelov-edit --help\n";
    return 2;
  }
  switch (command.Kind) {
    case TEditorCommand::TKind::Help:
      std::cout << kEditorUsage;
      return 0;
    case TEditorCommand::TKind::Export:
      return RunExport(command, std::cout, std::cerr);
    case TEditorCommand::TKind::Import: {
      // Measured in the game's main window on an 800 x 600 screen, as the checker measures.
      const std::unique_ptr<TApplication> application = StartOffscreen(argc, argv, 800, 600);
      MakeGameWindow();
      const int status = RunImport(command, TGameWindowGauge(*Form1, "800 × 600"), std::cout);
      delete Form1;
      Form1 = nullptr;
      return status;
    }
    case TEditorCommand::TKind::Window:
    case TEditorCommand::TKind::Wrong:
      break;
  }
  return 2;
}

int RunWindow(const std::vector<std::string>& arguments, int& argc, char** argv) {
  TApplication application(argc, argv);
  TDesktopHost host;
  auto* editor = new TEditorForm(host);
  Application->AdoptForm(editor);
  if (arguments.empty()) {
    editor->OpenFolder(".", 0);
  } else if (!editor->OpenPath(arguments.front())) {
    return 1;
  }
  Application->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  StartSafely();
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  const TEditorCommand command = ReadEditorCommand(arguments);
  if (command.Kind == TEditorCommand::TKind::Window) {
    if (command.UsageError.empty()) return RunWindow(arguments, argc, argv);
    // Two files dropped on the editor's icon: no console to say it in.
    TApplication application(argc, argv);
    ShowErrorBox("Редактору можно дать одну папку с наборами или один набор");
    return 2;
  }
  UseParentConsole();
  TConsole console;
  const int status = RunCommand(command, argc, argv);
  console.Finish();
  return status;
}
