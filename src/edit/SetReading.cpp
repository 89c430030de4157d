#include "edit/SetReading.h"

#include <algorithm>

#include "check/EightBit.h"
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

// The questions of one file in six sets at most; a longer file's rest is left, and said.
constexpr std::size_t kMostQuestions = 6 * QuestionCount;

// Reads the records as the game reads them, fifteen at a time, so that nothing the author wrote
// after question 15 is lost. A number that is no number stops the game's loader; the editor
// reads on, with no right answer for that question, so that the author can choose one.
void ReadRecords(std::string bytes, TReadSet& read) {
  int linesBefore = 0;  // of the file, before `bytes`
  while (read.Questions.size() < kMostQuestions) {
    TQuestionStore store;
    TSetTrace trace;
    try {
      ReadQuestionSet(store, bytes, &trace);
    } catch (const EInOutError& error) {
      const int line = trace.Records.empty() ? 0 : trace.Records.back().NumberLine;
      std::vector<std::string> lines = FileTextOf(bytes).Lines;
      if (error.ErrorCode != ioInvalidNumber || line < 1 || line > static_cast<int>(lines.size())) {
        if (read.Questions.empty()) read.Problem = error.what();
        return;
      }
      read.Notes.push_back("строка " + std::to_string(linesBefore + line) +
                           ": номер правильного ответа «" +
                           ShownWord(trace.Records.back().NumberWord) + "» — не число; у вопроса " +
                           std::to_string(read.Questions.size() + trace.Records.size()) +
                           " правильный ответ не выбран");
      lines[static_cast<std::size_t>(line - 1)] = "0";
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
    if (!trace.TextLeftUnread) return;
    const std::vector<std::string> lines = FileTextOf(bytes).Lines;
    // Reading stopped at the line after question 15, which it looked at and left.
    const int next = trace.StopLine - 1;
    if (next < 1 || next >= static_cast<int>(lines.size())) return;
    linesBefore += next;
    bytes = Joined(std::vector<std::string>(lines.begin() + next, lines.end()));
  }
  read.Notes.push_back("после вопроса " + std::to_string(kMostQuestions) +
                       " в файле ещё есть текст: в шести наборах его не поместить, и редактор "
                       "его не читает; при сохранении этого набора он пропадёт");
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
  const TSetFix fix = FixSet(given, /*editing=*/true);
  if (!fix.Refused && !fix.Changes.empty()) {
    bytes = fix.Bytes;
    for (const TFixChange& change : fix.Changes) {
      read.Notes.push_back(change.Line > 0
                               ? "строка " + std::to_string(change.Line) + ": " + change.Text
                               : change.Text);
    }
  } else if (given.size() >= 2 && ((given[0] == '\xFF' && given[1] == '\xFE') ||
                                   (given[0] == '\xFE' && given[1] == '\xFF'))) {
    // UTF-16, decoded as the checker decodes it.
    bytes = Joined(text.Lines);
  } else if (!IsValidUtf8(given)) {
    // The fix refuses a short set; a set in another code page is still read in it.
    const TCodePage page = GuessCodePage(text.Lines);
    if (page != TCodePage::Windows1251) {
      std::vector<std::string> lines;
      for (const std::string& line : text.Lines) lines.push_back(CodePageToUtf8(page, line));
      bytes = Joined(lines);
      read.Notes.push_back(std::string("набор записан в ") + CodePageName(page) +
                           ", а игра читает только Windows-1251 и UTF-8: он прочитан в " +
                           CodePageName(page) + " и будет сохранён в Windows-1251");
    }
  }
  // A NUL byte in a text is no letter anyone wrote; it would make the saved file no text.
  if (bytes.find('\0') != std::string::npos) {
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    read.Notes.push_back("в файле были нулевые байты: они заменены пробелами");
  }
  ReadRecords(std::move(bytes), read);
  return read;
}
