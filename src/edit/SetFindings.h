#pragma once
#include <string>
#include <vector>

#include "check/Findings.h"
#include "edit/SetDocument.h"

// The checker's findings for questions as the editor would save them, in the checker's words:
// what sotnelov-check says of the saved file. Each finding's line is the saved file's, so
// PlaceOfLine tells the question and field it concerns.
struct TSetFindings {
  std::vector<TFinding> Findings;
  // The worst finding of each question (Note where none), for the list's marks.
  std::vector<TSeverity> Worst;
  bool HasAny(int question) const;
};

// `met` collects the questions of a folder's sets in order, as the checker's does, so that a
// question asked in an earlier set is found; `place` is how this set is named there ("2.txt").
TSetFindings FindingsOfQuestions(const TQuestions& questions, const TScreenGauge& gauge,
                                 TQuestionsMet* met, const std::string& place);

// "ошибка", "предупреждение", "замечание"
const char* SeverityWord(TSeverity severity);
