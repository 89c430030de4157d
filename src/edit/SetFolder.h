#pragma once
#include <array>
#include <string>
#include <vector>

#include "edit/History.h"
#include "edit/SetDocument.h"
#include "edit/SetReading.h"

constexpr int kSetCount = 6;

// One of a folder's six sets as the editor holds it.
struct TEditedSet {
  std::string Path;  // the file it was read from, or the one "N.txt" it will be saved as
  bool OnDisk = false;
  TReadSet Read;          // as it was opened, with what was said of it
  std::string DiskBytes;  // the file as read, to find it changed by someone else
  TQuestions Questions;   // as the author has them now
  TQuestions Saved;       // as the file on disk holds them
  THistory History;

  bool Changed() const { return Questions != Saved; }
};

// The six sets of a folder.
struct TSetFolder {
  std::string Folder;
  std::array<TEditedSet, kSetCount> Sets;
  bool AnyChanged() const;
};

// Where the editor opens a path: a folder, or a set file standing for its folder (the set it
// names chosen). Empty Folder with a reason where the path is neither.
struct TFolderChoice {
  std::string Folder;
  int Set = 0;  // from 0
  std::string Problem;
};
TFolderChoice ChooseFolder(const std::string& path);

// Reads the six sets of the folder, "1.txt" .. "6.txt" in any letter case; a set missing is
// empty and will be written as "N.txt".
TSetFolder OpenSetFolder(const std::string& folder);

// Why a set cannot be saved over its file now: the file was changed or removed by someone else
// since it was read. Empty when it can.
std::string ChangedOnDisk(const TEditedSet& set);

// Writes the set to its file by a new file renamed over the old one; returns why it failed, or
// an empty string. On success the set counts as saved.
std::string SaveSet(TEditedSet& set, const std::string& bytes);
