/*
 * Copies the sets and pours the questions into the copy in order, set by set from the chosen one
 * on, so the caller's own sets stay as they were. Places gains one entry per question placed, so
 * entry k belongs to question k.
 */
#include "edit/ImportPlacing.h"

#include "core/QuestionStore.h"

TPlacing PlaceQuestions(const TSetQuestions& sets, int set, TImportWhere where,
                        const TQuestions& questions) {
  TPlacing placing;
  placing.Sets = sets;
  std::size_t next = 0;
  for (int s = set; s >= 0 && s < kSetCount && next < questions.size(); ++s) {
    TQuestions& into = placing.Sets[static_cast<std::size_t>(s)];
    // Over what is there from the first question, or after the last; fifteen a set at most.
    std::size_t at = where == TImportWhere::FromFirst ? 0 : into.size();
    // After the last question, a set of 12 takes three more, at places 12 to 14.
    for (; at < static_cast<std::size_t>(QuestionCount) && next < questions.size(); ++at, ++next) {
      if (at < into.size()) {
        into[at] = questions[next];
      } else {
        into.push_back(questions[next]);
      }
      placing.Touched[static_cast<std::size_t>(s)] = true;
      placing.Places.push_back({s, static_cast<int>(at)});
    }
  }
  placing.Placed = static_cast<int>(next);
  return placing;
}
