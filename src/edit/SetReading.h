#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "edit/SetDocument.h"

// A set file as the editor opens it: whatever the checker reads, broken sets included.
struct TReadSet {
  TQuestions Questions;
  // What was read and why, for the author: a code page recognised, a blank line passed, a
  // number that is no number. Each names its line of the file as given.
  std::vector<std::string> Notes;
  // Why nothing could be read (a picture, a document); empty when the questions were read.
  std::string Problem;
};

TReadSet ReadSetForEditing(std::string_view bytes);
