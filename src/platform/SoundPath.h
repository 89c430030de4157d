#pragma once
#include <string>

// The file a sound of the program is read from: its path in the working folder, or, where the
// working folder has no such file, the same path in the folder of the game's own sounds. A
// folder of sets given to the game seldom brings sounds of its own.
std::string SoundFilePath(const std::string& path);

// The folder of the game's own sounds; empty (the start) means the working folder alone.
void SetOwnSoundsFolder(const std::string& folder);
