// sotnelov-edit: the set authors' editor: a folder's six sets, with the checker's findings as
// the author types and the questions as the game shows them.
#include <string>
#include <vector>

#include "core/FileAccess.h"
#include "core/SafeStart.h"
#include "edit/DesktopHost.h"
#include "edit/EditorForm.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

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
