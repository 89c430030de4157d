// Any bytes imported as questions from another format: it never fails but with a reason, every
// question it takes is one a set holds, and goes to GIFT and Aiken and comes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/TextEncoding.h"
#include "edit/Import.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

bool IsSetLine(const std::string& text) {
  if (!IsValidUtf8(text)) return false;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

TQuestions Taken(const TImport& import) {
  TQuestions taken;
  for (const TImportedQuestion& question : import.Questions) {
    if (question.Taken()) taken.push_back(question.Question);
  }
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TImport import = ImportQuestions(bytes);
  Require(IsValidUtf8(import.Problem) && IsValidUtf8(import.FormatName));
  Require(import.Problem.empty() || import.Questions.empty());
  for (const std::string& note : import.Notes) Require(IsValidUtf8(note));
  for (TImportedQuestion& question : import.Questions) {
    Require(IsValidUtf8(question.LeftOut));
    for (const std::string& note : question.Notes) Require(IsValidUtf8(note));
    if (!question.Taken()) {
      // The author's choice of four makes any question with an answer one of the game.
      if (question.Answers.empty()) continue;
      Require(KeepAnswers(question, {0, -1, -1, -1}, 1));
    }
    Require(IsSetLine(question.Question.Text) && question.Question.HasRightAnswer());
    for (const std::string& answer : question.Question.Answers) Require(IsSetLine(answer));
  }
  const TQuestions taken = Taken(import);
  const TExport gift = ExportGift(taken);
  Require(gift.Notes.empty() && Taken(ImportQuestions(gift.Text)) == taken);
  // Aiken leaves out what it cannot hold, and says so; the rest comes back as it was.
  const TExport aiken = ExportAiken(taken);
  const TQuestions back = Taken(ImportQuestions(aiken.Text));
  Require(back.size() + aiken.Notes.size() == taken.size());
  Require(ExportAiken(back).Text == aiken.Text);
  return 0;
}
