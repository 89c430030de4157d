/*
 * Shows what an import would do to a folder's sets without touching them. QuestionsToTake turns
 * the bytes of a file into an import, and TImportPreview holds that import with its own copy of
 * the sets. Each change of destination or of a question's answers runs Place again, which rebuilds
 * the placed sets and one landing per question of the file. The texts for the list, the
 * destination, the remarks and the summary are then read from the import, the landings and the
 * placing, so these three must stay in step.
 */
#include "edit/ImportPreview.h"

#include <algorithm>
#include <utility>

#include "check/Shown.h"
#include "core/QuestionStore.h"
#include "edit/SetFindings.h"
#include "edit/SetReading.h"

namespace {

std::string SetName(int set) {
  return std::to_string(set + 1) + ".txt";
}

// Without a finding the severity is only a default, so it is not looked at. The blank mark is two
// characters wide like the others.
std::string MarkOf(TSeverity worst, bool found) {
  if (!found) return "  ";
  return worst == TSeverity::Error ? "× " : worst == TSeverity::Warning ? "! " : "  ";
}

// The start of a text for a list, whole words where it is cut.
std::string FirstWords(const std::string& text) {
  constexpr std::size_t kMost = 96;  // bytes: some fifty Cyrillic letters
  std::string shown = Visible(text);
  if (shown.size() <= kMost) return shown;
  std::size_t cut = shown.rfind(' ', kMost);
  // The search for a space runs back from byte 96. A space before byte 48 would lose too much of
  // the text, so the cut is then made at 96 and moved back over UTF-8 continuation bytes
  // (10xxxxxx), or a letter would be split in two.
  if (cut == std::string::npos || cut < kMost / 2) {
    cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
  }
  return shown.substr(0, cut) + "…";
}

}  // namespace

TImport QuestionsToTake(std::string_view bytes) {
  TImport import = ImportQuestions(bytes);
  // Only this game's own set goes on from here: it is read again as the editor reads it, and the
  // notes and problem of that reading replace the import's.
  if (import.Format != TImportFormat::GameSet) return import;
  const TReadSet read = ReadSetForEditing(bytes);
  import.Notes = read.Notes;
  import.Problem = read.Problem;
  for (std::size_t i = 0; i < read.Questions.size(); ++i) {
    const TQuestion& question = read.Questions[i];
    TImportedQuestion taken;
    taken.Line = LineOf(static_cast<int>(i), TField::Question);
    taken.Number = static_cast<int>(i) + 1;
    taken.Text = question.Text;
    taken.Answers.assign(question.Answers.begin(), question.Answers.end());
    taken.Question = question;
    if (question.HasRightAnswer()) {
      // Right counts from 1 and RightOnes from 0: a Right of 3 becomes 2 here.
      taken.RightOnes = {question.Right - 1};
    } else {
      taken.LeftOut = "вопрос " + std::to_string(i + 1) + ": верный ответ не отмечен";
    }
    import.Questions.push_back(std::move(taken));
  }
  return import;
}

// The gauge is kept by reference and read again on each later placing, so it must outlive the
// preview. Import and sets are held by value.
TImportPreview::TImportPreview(TImport import, const TSetQuestions& sets, int set,
                               const TScreenGauge& gauge)
    : import_(std::move(import)), sets_(sets), gauge_(gauge), set_(std::clamp(set, 0, 5)) {
  Place();
}

// Placing starts again from the sets as first given, not from the last result, so trying several
// destinations leaves no trace of the earlier ones.
void TImportPreview::SetDestination(int set, TImportWhere where) {
  set_ = std::clamp(set, 0, kSetCount - 1);
  where_ = where;
  Place();
}

bool TImportPreview::Keep(int question, const std::array<int, 4>& keep, int right) {
  // An index outside the file's questions changes nothing, not even the placing.
  if (question < 0 || question >= static_cast<int>(import_.Questions.size())) return false;
  TImportedQuestion& imported = import_.Questions[static_cast<std::size_t>(question)];
  const bool kept = KeepAnswers(imported, keep, right);
  // A choice that makes no question of this game leaves it out until the next choice does:
  // what would be taken is what the author sees.
  if (!kept) {
    imported.LeftOut = "вопрос " + std::to_string(imported.Number) +
                       ": выберите четыре разных ответа и верный среди них";
  }
  // Placed again after a refused choice too: a question that drops out frees its place, and those
  // after it move up by one.
  Place();
  return kept;
}

void TImportPreview::Place() {
  TQuestions taken;
  std::vector<int> numbers;
  for (std::size_t i = 0; i < import_.Questions.size(); ++i) {
    if (!import_.Questions[i].Taken()) continue;
    taken.push_back(import_.Questions[i].Question);
    // Links the position among the taken questions to the position in the file. If the second of
    // three is left out, numbers is {0, 2}, and the second place given belongs to question 2.
    numbers.push_back(static_cast<int>(i));
  }
  placing_ = PlaceQuestions(sets_, set_, where_, taken);
  // Landings have one entry for each question of the file, taken or not. Those left out or without
  // room keep Set at -1, which the texts below rely on.
  landings_.assign(import_.Questions.size(), TLanding{});
  // Who stands where: the file's question at each place it went to.
  std::array<std::vector<int>, kSetCount> at;
  for (std::size_t k = 0; k < placing_.Places.size(); ++k) {
    const auto [set, place] = placing_.Places[k];
    TLanding& landing = landings_[static_cast<std::size_t>(numbers[k])];
    landing.Set = set;
    landing.Place = place;
    auto& row = at[static_cast<std::size_t>(set)];
    // Places before the first imported question are filled with -1, which marks the set's own
    // questions. With one import at place 12, the row has 13 entries and the first twelve are -1.
    if (static_cast<int>(row.size()) <= place) row.resize(static_cast<std::size_t>(place) + 1, -1);
    row[static_cast<std::size_t>(place)] = numbers[k];
  }
  // The checker's findings of the sets as they will be, in order, so that a question asked in an
  // earlier set is found; each goes to the imported question of its line.
  TQuestionsMet met;
  for (int s = 0; s < kSetCount; ++s) {
    const TQuestions& questions = placing_.Sets[static_cast<std::size_t>(s)];
    if (questions.empty()) continue;
    const TSetFindings found = FindingsOfQuestions(questions, gauge_, &met, SetName(s));
    for (const TFinding& finding : found.Findings) {
      if (finding.WholeSet || finding.Line < 1) continue;
      const TPlace place = PlaceOfLine(finding.Line);
      const auto& row = at[static_cast<std::size_t>(s)];
      // The row ends at the last imported question, so a finding beyond it is about one of the
      // set's own questions and is not shown.
      if (place.Question >= static_cast<int>(row.size())) continue;
      const int number = row[static_cast<std::size_t>(place.Question)];
      if (number < 0) continue;
      TLanding& landing = landings_[static_cast<std::size_t>(number)];
      landing.Findings.push_back(FormatFinding(SetName(s), finding));
      // The lower severity value counts as the worse one, so the order of TSeverity's values
      // matters here. The first finding sets Worst outright, as its default must not take part.
      landing.Worst = landing.Found ? std::min(landing.Worst, finding.Severity) : finding.Severity;
      landing.Found = true;
    }
  }
}

int TImportPreview::LeftOut() const {
  int count = 0;
  for (const TImportedQuestion& question : import_.Questions) count += question.Taken() ? 0 : 1;
  const int taken = static_cast<int>(import_.Questions.size()) - count;
  // Adds the questions not taken to those taken but without room. Of 20 questions with 2 left out
  // and 15 placed, that is 2 + 18 - 15 = 5.
  return count + taken - placing_.Placed;
}

std::string TImportPreview::Item(int question) const {
  const TImportedQuestion& imported = import_.Questions[static_cast<std::size_t>(question)];
  const TLanding& landing = landings_[static_cast<std::size_t>(question)];
  // Either cause puts the same mark as an error. The index is not checked, so it must be one of
  // the file's questions, here as in Destination and Said.
  const bool out = !imported.Taken() || landing.Set < 0;
  const std::string mark = out ? "× " : MarkOf(landing.Worst, landing.Found);
  return mark + std::to_string(imported.Number) + ". " + FirstWords(imported.Text);
}

std::string TImportPreview::Destination(int question) const {
  const TImportedQuestion& imported = import_.Questions[static_cast<std::size_t>(question)];
  // Asked first, since a question not taken has no landing either and would otherwise be said to
  // lack room.
  if (!imported.Taken()) return "не берётся: " + imported.LeftOut;
  const TLanding& landing = landings_[static_cast<std::size_t>(question)];
  if (landing.Set < 0) return "не берётся: в шести наборах по 15 вопросов ему нет места";
  return "станет вопросом " + std::to_string(landing.Place + 1) + " набора " + SetName(landing.Set);
}

std::vector<std::string> TImportPreview::Said(int question) const {
  const TImportedQuestion& imported = import_.Questions[static_cast<std::size_t>(question)];
  std::vector<std::string> said;
  if (!imported.Taken()) said.push_back(imported.LeftOut);
  said.insert(said.end(), imported.Notes.begin(), imported.Notes.end());
  const TLanding& landing = landings_[static_cast<std::size_t>(question)];
  said.insert(said.end(), landing.Findings.begin(), landing.Findings.end());
  return said;
}

std::string TImportPreview::Summary() const {
  const int all = static_cast<int>(import_.Questions.size());
  std::string summary = "Вопросов в файле: " + std::to_string(all) + " (" + import_.FormatName +
                        "). Берутся: " + std::to_string(placing_.Placed);
  // Both stay -1 when no set got a question, and the summary then names no set.
  int first = -1, last = -1;
  for (int s = 0; s < kSetCount; ++s) {
    if (!placing_.Touched[static_cast<std::size_t>(s)]) continue;
    if (first < 0) first = s;
    last = s;
  }
  if (first >= 0) {
    summary += first == last ? ", в набор " + SetName(first)
                             : ", в наборы " + SetName(first) + " – " + SetName(last);
  }
  summary += ". Не берутся: " + std::to_string(LeftOut()) + ".";
  return summary;
}
