#pragma once
#include <array>
#include <vector>

#include "edit/SetDocument.h"
#include "edit/SetFolder.h"

// Where imported questions go in a folder's sets.
enum class TImportWhere {
  FromFirst,  // over the chosen set's questions from its first, then over the next sets'
  AfterLast,  // after the chosen set's last question, then after the next sets' last
};

using TSetQuestions = std::array<TQuestions, kSetCount>;

struct TPlacing {
  TSetQuestions Sets;
  // How many of the questions found room, from the first: those after them would be past the
  // sixth set's fifteenth question.
  int Placed = 0;
  // Which sets got questions (from 0).
  std::array<bool, kSetCount> Touched{};
  // Where each question placed went: its set and its place there, from 0.
  std::vector<std::array<int, 2>> Places;
};

// Puts the questions, in order, into the sets from `set` (from 0) on, fifteen to a set. A set
// that holds more than fifteen already takes none after its last.
TPlacing PlaceQuestions(const TSetQuestions& sets, int set, TImportWhere where,
                        const TQuestions& questions);
