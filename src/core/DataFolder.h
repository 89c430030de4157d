#pragma once
#include <string>
#include <vector>

// Whether the folder holds any of the six set files, in any letter case.
bool FolderHoldsASet(const std::string& folder);

// The folder the game plays from: the working folder where it holds a set, so that a player's
// own sets win; otherwise the installed data folder, `dataFromProgram` taken relative to the
// folder of the program file, where that folder holds a set. Empty means "stay where you are".
std::string ChooseDataFolder(const std::string& workingFolder, const std::string& programPath,
                             const std::string& dataFromProgram);

// Makes the installed data the working folder where the working folder holds no set.
// `dataFromProgram` is the data folder relative to the folder of the running program file.
void UseInstalledDataUnlessSetsAreHere(const std::string& dataFromProgram);

// The folder the game was given to play: a folder of sets, or one of its set files (as a set
// file dropped on the game's icon gives it). Folder is empty where no argument was given; Error
// says what is wrong with the arguments, and then the game does not start.
struct TPlayFolder {
  std::string Folder;
  std::string Error;
};
TPlayFolder PlayFolderFromArguments(const std::vector<std::string>& arguments);

// The whole path of the folder the game plays from when given none: the working folder, or the
// installed data where ChooseDataFolder picks it.
std::string UsualDataFolder(const std::string& dataFromProgram);
