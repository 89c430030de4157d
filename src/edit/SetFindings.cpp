/*
 * Judges questions under edit by the file they would be saved as. They are written to bytes, the
 * bytes are read back with a trace, and the checker's findings on that reading carry line numbers
 * of the written file. Those lines are then mapped back to questions to keep the worst severity of
 * each.
 */
#include "edit/SetFindings.h"

#include "check/FileText.h"
#include "core/InOutError.h"
#include "core/SetFile.h"
#include "edit/SetWriting.h"

bool TSetFindings::HasAny(int question) const {
  return question >= 0 && question < static_cast<int>(Worst.size()) &&
         Worst[static_cast<std::size_t>(question)] != TSeverity::Note;
}

TSetFindings FindingsOfQuestions(const TQuestions& questions, const TScreenGauge& gauge,
                                 TQuestionsMet* met, const std::string& place) {
  TSetFindings result;
  result.Worst.assign(questions.size(), TSeverity::Note);
  const TWrittenSet written = WriteSet(questions);
  const TFileText text = FileTextOf(written.Bytes);
  TQuestionStore store;
  TSetTrace trace;
  bool stoppedAtBadNumber = false;
  try {
    ReadQuestionSet(store, written.Bytes, &trace);
  } catch (const EInOutError& error) {
    // A bad number still leaves a store and trace to check; any other error returns one finding,
    // with Worst all Note.
    stoppedAtBadNumber = error.ErrorCode == ioInvalidNumber;
    if (!stoppedAtBadNumber) {
      result.Findings.push_back(UnreadableFinding(error.ErrorCode));
      return result;
    }
  }
  const TLoadedSet loaded{text, trace, store, stoppedAtBadNumber};
  result.Findings = FindingsOfSet(loaded, gauge, met, place);
  for (const TFinding& finding : result.Findings) {
    if (finding.Line < 1 || finding.WholeSet) continue;
    const int question = PlaceOfLine(finding.Line).Question;
    if (question >= static_cast<int>(questions.size())) continue;
    TSeverity& worst = result.Worst[static_cast<std::size_t>(question)];
    // The smaller severity value is the worse one.
    if (finding.Severity < worst) worst = finding.Severity;
  }
  return result;
}

const char* SeverityWord(TSeverity severity) {
  switch (severity) {
    case TSeverity::Error:
      return "ошибка";
    case TSeverity::Warning:
      return "предупреждение";
    default:
      return "замечание";
  }
}
