/*
 * Pins down the prize ladder: which rung lights up and which goes dark at a given question number,
 * what the three sums become, and how the captions and ending texts read. The table drives
 * LadderStepFor through questions 1 to 15, the win at 16, and the numbers 0, 17 and -1, which move
 * nothing. The sums belong to the rung just passed, so question K shows the prize of rung K - 1.
 */
#include <gtest/gtest.h>

#include "core/Ladder.h"

namespace {

struct TStepCase {
  // From 2 to 15 the highlight is K and the reset rung K - 1. At 16 the highlight stays on 15 and
  // nothing is reset; 0 means no rung.
  int K, Highlight, Reset;
  bool SetsSums;
  // Up to question 15 AtRisk is Winnings minus Guaranteed: at 13 it is 125000 - 32000 = 93000. On
  // the win it is 0, though Guaranteed remains 32000.
  int Winnings, Guaranteed, AtRisk;
  bool Won;
};

void PrintTo(const TStepCase& c, std::ostream* out) {
  *out << "QuestionNo " << c.K;
}

class LadderStep : public testing::TestWithParam<TStepCase> {};

TEST_P(LadderStep, MovesTheLadderAndTheSums) {
  const TStepCase& c = GetParam();
  const TLadderStep step = LadderStepFor(c.K);
  EXPECT_EQ(step.HighlightRung, c.Highlight);
  EXPECT_EQ(step.ResetRung, c.Reset);
  EXPECT_EQ(step.SetsSums, c.SetsSums);
  // Without SetsSums the sums carry no meaning, so the zeros in those rows are not compared.
  if (c.SetsSums) {
    EXPECT_EQ(step.Winnings, c.Winnings);
    EXPECT_EQ(step.Guaranteed, c.Guaranteed);
    EXPECT_EQ(step.AtRisk, c.AtRisk);
  }
  EXPECT_EQ(step.Won, c.Won);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LadderStep,
                         testing::Values(TStepCase{0, 0, 0, false, 0, 0, 0, false},
                                         TStepCase{1, 1, 0, false, 0, 0, 0, false},
                                         TStepCase{2, 2, 1, true, 100, 0, 100, false},
                                         TStepCase{3, 3, 2, true, 200, 0, 200, false},
                                         TStepCase{4, 4, 3, true, 300, 0, 300, false},
                                         TStepCase{5, 5, 4, true, 500, 0, 500, false},
                                         TStepCase{6, 6, 5, true, 1000, 1000, 0, false},
                                         TStepCase{7, 7, 6, true, 2000, 1000, 1000, false},
                                         TStepCase{8, 8, 7, true, 4000, 1000, 3000, false},
                                         TStepCase{9, 9, 8, true, 8000, 1000, 7000, false},
                                         TStepCase{10, 10, 9, true, 16000, 1000, 15000, false},
                                         TStepCase{11, 11, 10, true, 32000, 32000, 0, false},
                                         TStepCase{12, 12, 11, true, 64000, 32000, 32000, false},
                                         TStepCase{13, 13, 12, true, 125000, 32000, 93000, false},
                                         TStepCase{14, 14, 13, true, 250000, 32000, 218000, false},
                                         TStepCase{15, 15, 14, true, 500000, 32000, 468000, false},
                                         TStepCase{16, 15, 0, true, 1000000, 32000, 0, true},
                                         TStepCase{17, 0, 0, false, 0, 0, 0, false},
                                         TStepCase{-1, 0, 0, false, 0, 0, 0, false}),
                         [](const testing::TestParamInfo<TStepCase>& info) {
                           const int k = info.param.K;
                           // Test names cannot hold a minus sign, so -1 becomes
                           // "AtQuestionMinus1".
                           return "AtQuestion" +
                                  (k < 0 ? "Minus" + std::to_string(-k) : std::to_string(k));
                         });

TEST(Ladder, CaptionsAndMilestones) {
  const char* captions[] = {"100",    "200",     "300",     "500",     "1 000",
                            "2 000",  "4 000",   "8 000",   "16 000",  "32 000",
                            "64 000", "125 000", "250 000", "500 000", "1 000 000"};
  for (int rung = 1; rung <= 15; ++rung) {
    // Rungs count from 1 and the array from 0, so rung 5 is captions[4], "1 000".
    EXPECT_STREQ(PrizeCaption(rung), captions[rung - 1]);
    EXPECT_EQ(IsMilestoneRung(rung), rung == 5 || rung == 10 || rung == 15) << rung;
  }
}

// The sums here are written without the space that groups digits in the captions: 32000, not "32
// 000". Taking the money at 0 still gives the full sentence.
TEST(Ladder, EndingTexts) {
  EXPECT_EQ(WonText(), "Поздравляем!!! Вы выиграли !!!");
  EXPECT_EQ(MoneyTakenText(0), "Поздравляем!!! Вы выиграли 0 рублей !!!");
  EXPECT_EQ(MoneyTakenText(1000), "Поздравляем!!! Вы выиграли 1000 рублей !!!");
  EXPECT_EQ(LostText(32000), "Вы проиграли !!! У вас осталась несгораемая сумма 32000 рублей !!!");
}

}  // namespace
