#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a screen reader says as the game goes on. The screen shows the same things in separate
// places (the question frame, four answers, the ladder, the sums); a listener hears them as one
// sentence at the moment they change.

// The four answers of a question as their labels show them ("a: Волга"), a..d; an empty label is
// one that 50 : 50 removed.
using TShownAnswers = std::array<std::string, 4>;

// "Вопрос 3 на 300 рублей. Какая река…? a: Дунай. b: Волга. c: Днепр. d: Рейн."
std::string QuestionSpoken(int number, const std::string& question, const TShownAnswers& answers);

// The verdict of a right answer: the sum won with it ("Верно! Вы заработали 300 рублей.").
std::string RightVerdictSpoken(std::int32_t winnings);

// The verdict of a wrong answer: which answer was right, where the question has one.
std::string WrongVerdictSpoken(std::uint8_t right, const TShownAnswers& answers);

// The answers left after 50 : 50: "Остались ответы: a: Дунай; c: Днепр."
std::string RemainingSpoken(const TShownAnswers& answers);

// The audience poll, a..d: "Помощь зала: a: 53 %, b: 25 %, c: 13 %, d: 9 %."
std::string PollSpoken(const std::array<int, 5>& shares);

// A share beside its letter, as one label reads: "a: 53 %".
std::string ShareSpoken(int answer, int share);

// The chooser: which sets are still offered (1..6) and how to pick one.
std::string ChooserSpoken(const std::vector<int>& offered);

// A sum with its caption: "Вы заработали: 500".
std::string SumSpoken(const std::string& caption, std::int32_t sum);

// The prize label of the rung being played: "1 000 — текущий вопрос".
std::string CurrentRungSpoken(int rung);

extern const char* const TelephoneSpoken;
