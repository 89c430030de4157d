#pragma once
#include <string>
#include <vector>

// One set file to check: its name as the checker prints it and the path it is read from.
struct TSetToCheck {
  std::string Name;
  std::string Path;
  // The sets of one folder share a number, for the questions they repeat; -1 for a lone file.
  int Folder = -1;
  // Files beside it whose names differ only in letter case, which the game never reads.
  std::vector<std::string> Twins;
  // The file name without its folder and extension, which names its pictures ("1" for 1.txt).
  std::string Stem() const;
};

// What the command line asks of the checker.
struct TCheckRequest {
  std::vector<TSetToCheck> Sets;
  std::string RenderFolder;  // empty when no pictures are asked for
  int ScreenWidth = 800;     // the screen the texts are measured on
  int ScreenHeight = 600;
  bool Fix = false;  // write corrected copies beside the sets
  bool Help = false;
  std::string UsageError;  // set when the command line is wrong
};

// Reads `sotnelov-check [--screen WxH] [--render FOLDER] [--fix] [FILE|FOLDER]...`. No FILE or
// FOLDER means the working folder; a folder means its sets 1.txt .. 6.txt, found in any letter case
// as the game finds them; anything else is one set file.
TCheckRequest ReadArguments(const std::vector<std::string>& arguments);

// The text of --help.
extern const char* const kUsage;
