/*
 * Builds the Russian sentences a listener hears from the numbers and label texts the game shows.
 * Label texts lose their access-key marks first; whole questions and answers are then closed with
 * a full stop where they need one, and lists are joined with separators that skip empty entries,
 * so removed answers go unheard.
 */
#include "core/Spoken.h"

#include "core/AccessKey.h"
#include "core/Ladder.h"

namespace {

constexpr char kLetters[] = "abcd";

// A text as it is heard: its access-key marks gone, and a full stop after it unless it ends in
// a mark of its own.
std::string Sentence(const std::string& text) {
  std::string heard = WithoutAccessKeys(text);
  while (!heard.empty() && heard.back() == ' ') heard.pop_back();
  if (heard.empty()) return heard;
  // Trailing spaces are gone by now, so this is the last visible byte: "b: Волга" gains a full
  // stop, "Какая река?" does not.
  const char last = heard.back();
  if (last != '.' && last != '?' && last != '!' && last != ':') heard += '.';
  return heard;
}

std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  for (const std::string& part : parts) {
    // Skipping empty parts avoids doubled separators: "a: Дунай", "", "c: Днепр" with "; " becomes
    // "a: Дунай; c: Днепр".
    if (part.empty()) continue;
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

}  // namespace

std::string QuestionSpoken(int number, const std::string& question, const TShownAnswers& answers) {
  std::vector<std::string> parts{
      "Вопрос " + std::to_string(number) + " на " + PrizeCaption(number) + " рублей.",
      Sentence(question)};
  for (const std::string& answer : answers) parts.push_back(Sentence(answer));
  return Joined(parts, " ");
}

std::string RightVerdictSpoken(std::int32_t winnings) {
  return "Верно! Вы заработали " + std::to_string(winnings) + " рублей.";
}

std::string WrongVerdictSpoken(std::uint8_t right, const TShownAnswers& answers) {
  // The number comes as a plain byte and may lie outside 1..4; this check also guards the indexing
  // below.
  if (right < 1 || right > 4) return "Неверно. У этого вопроса нет правильного ответа.";
  const std::string& shown = answers[right - 1];
  // When the right answer's label is empty, its letter stands in: 2 gives "b.".
  return "Неверно. Правильный ответ " +
         (shown.empty() ? std::string(1, kLetters[right - 1]) + "." : Sentence(shown));
}

std::string RemainingSpoken(const TShownAnswers& answers) {
  std::vector<std::string> left;
  for (const std::string& answer : answers) left.push_back(WithoutAccessKeys(answer));
  return "Остались ответы: " + Joined(left, "; ") + ".";
}

std::string ShareSpoken(int answer, int share) {
  // The answer must be 1..4, as nothing here checks it.
  return std::string(1, kLetters[answer - 1]) + ": " + std::to_string(share) + " %";
}

std::string PollSpoken(const std::array<int, 5>& shares) {
  std::vector<std::string> parts;
  // Shares are indexed by answer number, so element 0 is not used.
  for (int answer = 1; answer <= 4; ++answer) parts.push_back(ShareSpoken(answer, shares[answer]));
  return "Помощь зала: " + Joined(parts, ", ") + ".";
}

std::string ChooserSpoken(const std::vector<int>& offered) {
  if (offered.empty()) return "Все наборы вопросов сыграны. Закройте окно клавишей Escape.";
  std::vector<std::string> numbers;
  for (int set : offered) numbers.push_back(std::to_string(set));
  return std::string(offered.size() == 1 ? "Остался набор " : "Наборы вопросов ") +
         Joined(numbers, ", ") + ". Выберите набор клавишей с его номером.";
}

std::string SumSpoken(const std::string& caption, std::int32_t sum) {
  return caption + " " + std::to_string(sum);
}

std::string CurrentRungSpoken(int rung) {
  return std::string(PrizeCaption(rung)) + " — текущий вопрос";
}

const char* const TelephoneSpoken = "Звонок другу: позвоните другу, потом выберите ответ.";
