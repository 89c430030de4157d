#pragma once
#include <cstdint>
#include <string>

// The prize ladder: fifteen rungs from 100 to 1 000 000 roubles; 1 000 and 32 000 are kept
// after a wrong answer once the fifth and the tenth question have been answered.

// The caption of rung 1..15 ("100" .. "1 000 000", a blank between thousands).
const char* PrizeCaption(int rung);

// Whether rung 1..15 guarantees its sum or is the top prize (drawn in bold).
bool IsMilestoneRung(int rung);

// What entering question k (the new QuestionNo) does to the ladder and the sums.
struct TLadderStep {
  int HighlightRung = 0;  // 0: none
  int ResetRung = 0;      // 0: none
  bool SetsSums = false;  // false: Winnings, Guaranteed and AtRisk stay as they are
  std::int32_t Winnings = 0;
  std::int32_t Guaranteed = 0;
  std::int32_t AtRisk = 0;
  bool Won = false;  // k = 16: the top prize is won and the game ends
};
TLadderStep LadderStepFor(int k);

// The texts that stand in the question frame when a game ends.
std::string WonText();
std::string MoneyTakenText(std::int32_t winnings);
std::string LostText(std::int32_t guaranteed);
