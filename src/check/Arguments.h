#pragma once
#include <string>
#include <vector>

// One set file to check: its name as the checker prints it and the path it is read from.
struct TSetToCheck {
  std::string Name;
  std::string Path;
  // The file name without its folder and extension, which names its pictures ("1" for 1.txt).
  std::string Stem() const;
};

// What the command line asks of the checker.
struct TCheckRequest {
  std::vector<TSetToCheck> Sets;
  std::string RenderFolder;  // empty when no pictures are asked for
  bool Help = false;
  std::string UsageError;  // set when the command line is wrong
};

// Reads `sotnelov-check [--render FOLDER] [FILE|FOLDER]...`. No FILE or FOLDER means the
// working folder; a folder means its sets 1.txt .. 6.txt, found in any letter case as the game
// finds them; anything else is one set file.
TCheckRequest ReadArguments(const std::vector<std::string>& arguments);

// The text of --help.
extern const char* const kUsage;
