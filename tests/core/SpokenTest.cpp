/*
 * Pins the exact Russian sentences built for a question, a verdict, the lifelines and the choice
 * of a question set. Each test passes plain values and compares the whole string, so one changed
 * space or full stop fails it. The tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include "core/Spoken.h"

namespace {

// A full stop is added only after a part that has no closing mark: "Тургенев" gets one, "Гоголь!"
// and "кот?" do not. An empty answer is skipped, but a bare "c: " is still read, trimmed to "c:".
TEST(Spoken, AQuestionReadsWithItsNumberPrizeAndAnswersAsShown) {
  EXPECT_EQ(
      QuestionSpoken(5, "Кто написал «Муму»", {"a: Тургенев", "b: Толстой", "", "d: Гоголь!"}),
      "Вопрос 5 на 1 000 рублей. Кто написал «Муму». a: Тургенев. b: Толстой. d: Гоголь!");
  // Access-key marks are not read; "&&" is an ampersand.
  EXPECT_EQ(QuestionSpoken(1, "Tom && Jerry &и кот?", {"a: &Да", "b: Нет", "c: ", "d: "}),
            "Вопрос 1 на 100 рублей. Tom & Jerry и кот? a: Да. b: Нет. c: d:");
}

TEST(Spoken, Verdicts) {
  const TShownAnswers shown{"a: Дунай", "b: Волга", "", "d: Рейн"};
  EXPECT_EQ(RightVerdictSpoken(32000), "Верно! Вы заработали 32000 рублей.");
  // Answers count from 1, so 2 is b; 0 and 255 both name no answer.
  EXPECT_EQ(WrongVerdictSpoken(2, shown), "Неверно. Правильный ответ b: Волга.");
  EXPECT_EQ(WrongVerdictSpoken(3, shown), "Неверно. Правильный ответ c.") << "removed by 50 : 50";
  EXPECT_EQ(WrongVerdictSpoken(0, shown), "Неверно. У этого вопроса нет правильного ответа.");
  EXPECT_EQ(WrongVerdictSpoken(255, shown), "Неверно. У этого вопроса нет правильного ответа.");
}

TEST(Spoken, LifelinesAndTheChooser) {
  EXPECT_EQ(RemainingSpoken({"", "b: Волга", "", "d: Рейн"}),
            "Остались ответы: b: Волга; d: Рейн.");
  // Element 0 is not spoken; elements 1 to 4 are the shares of a to d.
  EXPECT_EQ(PollSpoken({0, 53, 25, 13, 9}), "Помощь зала: a: 53 %, b: 25 %, c: 13 %, d: 9 %.");
  EXPECT_EQ(ChooserSpoken({2, 5}), "Наборы вопросов 2, 5. Выберите набор клавишей с его номером.");
  EXPECT_EQ(ChooserSpoken({6}), "Остался набор 6. Выберите набор клавишей с его номером.");
  EXPECT_EQ(ChooserSpoken({}), "Все наборы вопросов сыграны. Закройте окно клавишей Escape.");
  EXPECT_EQ(CurrentRungSpoken(15), "1 000 000 — текущий вопрос");
  EXPECT_EQ(SumSpoken("Вы заработали:", 500), "Вы заработали: 500");
}

}  // namespace
