#pragma once
#include <array>
#include <cstdint>
#include <string>

// The questions of a game. Slot i holds question number i (1..15); slot 0 is never used.
// Texts are UTF-8. Loading a set overwrites slots from 1 upwards and nothing clears them.
constexpr int QuestionCount = 15;

struct TQuestionStore {
  using Texts = std::array<std::string, QuestionCount + 1>;
  Texts Questions;
  Texts AnswersA;
  Texts AnswersB;
  Texts AnswersC;
  Texts AnswersD;
  // 1 = a, 2 = b, 3 = c, 4 = d; any other value means the question has no right answer.
  std::array<std::uint8_t, QuestionCount + 1> RightAnswers{};

  // The texts of answer 1..4 (a..d).
  Texts& Answers(int answer) {
    Texts* const answers[] = {&AnswersA, &AnswersB, &AnswersC, &AnswersD};
    return *answers[answer - 1];
  }
  const Texts& Answers(int answer) const {
    return const_cast<TQuestionStore*>(this)->Answers(answer);
  }
};
