#pragma once
#include <string>

#include "check/FileText.h"
#include "core/SetFile.h"

// Where a set's lines stop standing where the loader expects them (a lost or extra line, a blank
// line between questions, a title line), found from the first record that reads wrong and the
// lines around it.
struct TShift {
  int Record = 0;  // the first record the game reads shifted; 0 when nothing is shifted
  int Line = 0;    // the line where the shift begins
  std::string Cause;
};

TShift FindShift(const TFileText& text, const TSetTrace& trace, bool stoppedAtBadNumber);
