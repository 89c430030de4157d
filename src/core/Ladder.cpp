/*
 * Holds the prize table and works out what each new question does to the ladder and the sums.
 * LadderStepFor keeps no state: it returns a step for the caller to apply. The remaining functions
 * supply captions and closing texts.
 */
#include "core/Ladder.h"

namespace {

constexpr const char* kCaptions[15] = {"100",    "200",     "300",     "500",     "1 000",
                                       "2 000",  "4 000",   "8 000",   "16 000",  "32 000",
                                       "64 000", "125 000", "250 000", "500 000", "1 000 000"};
// Must stay in step with kCaptions: both hold rung r at index r - 1.
constexpr std::int32_t kPrizes[15] = {100,   200,   300,   500,    1000,   2000,   4000,   8000,
                                      16000, 32000, 64000, 125000, 250000, 500000, 1000000};

// The sum kept after a wrong answer once `rungsWon` questions have been answered.
std::int32_t GuaranteedAfter(int rungsWon) {
  if (rungsWon >= 10) return 32000;
  if (rungsWon >= 5) return 1000;
  return 0;
}

}  // namespace

const char* PrizeCaption(int rung) {
  return rung >= 1 && rung <= 15 ? kCaptions[rung - 1] : "";
}

bool IsMilestoneRung(int rung) {
  return rung == 5 || rung == 10 || rung == 15;
}

// Numbers outside 1..16 give the default step, which changes nothing.
TLadderStep LadderStepFor(int k) {
  TLadderStep step;
  if (k == 1) {
    step.HighlightRung = 1;
  } else if (k >= 2 && k <= 15) {
    step.HighlightRung = k;
    step.ResetRung = k - 1;
    step.SetsSums = true;
    // Entering question k means k - 1 are answered. For k = 7 the winnings are kPrizes[5] = 2000,
    // of which 1000 is guaranteed and 1000 at risk.
    step.Winnings = kPrizes[k - 2];
    step.Guaranteed = GuaranteedAfter(k - 1);
    step.AtRisk = step.Winnings - step.Guaranteed;
  } else if (k == 16) {
    step.HighlightRung = 15;
    step.SetsSums = true;
    step.Winnings = kPrizes[14];
    step.Guaranteed = GuaranteedAfter(15);
    step.AtRisk = 0;
    step.Won = true;
  }
  return step;
}

std::string WonText() {
  return "Поздравляем!!! Вы выиграли !!!";
}

std::string MoneyTakenText(std::int32_t winnings) {
  return "Поздравляем!!! Вы выиграли " + std::to_string(winnings) + " рублей !!!";
}

std::string LostText(std::int32_t guaranteed) {
  return "Вы проиграли !!! У вас осталась несгораемая сумма " + std::to_string(guaranteed) +
         " рублей !!!";
}
