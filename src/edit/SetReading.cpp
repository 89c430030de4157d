#include "edit/SetReading.h"

#include "check/FileText.h"
#include "check/SetFix.h"
#include "check/Shown.h"
#include "core/InOutError.h"
#include "core/SetFile.h"
#include "core/TextEncoding.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += '\n';
  }
  return bytes;
}

// A word of the file as a note quotes it, in whichever encoding it was written.
std::string ShownWord(const std::string& bytes) {
  return Visible(IsValidUtf8(bytes) ? bytes : Cp1251ToUtf8(bytes));
}

}  // namespace

TReadSet ReadSetForEditing(std::string_view given) {
  TReadSet read;
  const TFileText text = FileTextOf(given);
  if (!text.NotText.empty()) {
    read.Problem = "это не набор вопросов, а " + text.NotText;
    return read;
  }
  // What the checker's fix puts right without a guess (a code page, blank lines, a BOM, stray
  // CRs) is put right as the set is opened, and said.
  std::string bytes(given);
  const TSetFix fix = FixSet(given);
  if (!fix.Refused && !fix.Changes.empty()) {
    bytes = fix.Bytes;
    for (const TFixChange& change : fix.Changes) {
      read.Notes.push_back(change.Line > 0
                               ? "строка " + std::to_string(change.Line) + ": " + change.Text
                               : change.Text);
    }
  }
  // A number that is no number stops the game's loader; the editor reads on, with no right
  // answer for that question, so that the author can choose one.
  for (int attempt = 0; attempt <= QuestionCount; ++attempt) {
    TQuestionStore store;
    TSetTrace trace;
    try {
      ReadQuestionSet(store, bytes, &trace);
    } catch (const EInOutError& error) {
      if (error.ErrorCode != ioInvalidNumber || trace.Records.empty()) {
        read.Problem = error.what();
        return read;
      }
      const TRecordTrace& bad = trace.Records.back();
      std::vector<std::string> lines = FileTextOf(bytes).Lines;
      if (bad.NumberLine < 1 || bad.NumberLine > static_cast<int>(lines.size())) {
        read.Problem = error.what();
        return read;
      }
      read.Notes.push_back("строка " + std::to_string(bad.NumberLine) +
                           ": номер правильного ответа «" + ShownWord(bad.NumberWord) +
                           "» — не число; у вопроса " + std::to_string(trace.Records.size()) +
                           " правильный ответ не выбран");
      lines[static_cast<std::size_t>(bad.NumberLine - 1)] = "0";
      bytes = Joined(lines);
      continue;
    }
    for (int i = 1; i <= static_cast<int>(trace.Records.size()); ++i) {
      TQuestion question;
      question.Text = store.Questions[static_cast<std::size_t>(i)];
      for (int answer = 1; answer <= 4; ++answer) {
        question.Answers[static_cast<std::size_t>(answer - 1)] =
            store.Answers(answer)[static_cast<std::size_t>(i)];
      }
      question.Right = store.RightAnswers[static_cast<std::size_t>(i)];
      read.Questions.push_back(std::move(question));
    }
    return read;
  }
  return read;
}
