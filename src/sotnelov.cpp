// Sotnelov: a quiz game with a prize ladder of fifteen questions.
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "core/DataFolder.h"
#include "core/FileAccess.h"
#include "core/SafeStart.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/SoundPath.h"

namespace {

// Plays the sets of the folder given to the game, where one is; otherwise those of the working
// folder or, without any there, the ones installed with the game. False where the game cannot
// start, after saying why.
bool EnterPlayFolder(int argc, char** argv) {
  const TPlayFolder given = PlayFolderFromArguments(ProgramArguments(argc, argv));
  if (!given.Error.empty()) {
    ShowErrorBox(given.Error);
    return false;
  }
  if (given.Folder.empty()) {
    UseInstalledDataUnlessSetsAreHere(SOTNELOV_DATA_FROM_PROGRAM);
    return true;
  }
  SetOwnSoundsFolder(UsualDataFolder(SOTNELOV_DATA_FROM_PROGRAM));
  if (!EnterFolder(given.Folder)) {
    ShowErrorBox("Не удалось открыть папку «" + given.Folder + "»");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  StartSafely();
  TApplication application(argc, argv);
  if (!EnterPlayFolder(argc, argv)) return 1;
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->Run();
  return 0;
}
