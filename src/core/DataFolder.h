#pragma once
#include <string>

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
