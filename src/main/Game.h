#pragma once
#include <cstdint>
#include <string>

#include "core/QuestionStore.h"
#include "core/Spoken.h"

// The question store and the state of the game in progress. They live on the main thread.
extern TQuestionStore QuestionStore;
extern std::int8_t QuestionNo;  // 0 before the first question, 1..15 playing, 16 after winning
extern std::int32_t Winnings;
extern std::int32_t Guaranteed;
extern std::int32_t AtRisk;
extern double GameStart;    // time of day the running game started; 0 when none runs
extern bool GameRunning;    // a game started at midnight has GameStart 0 and still runs
extern bool SetEverLoaded;  // a set file has filled the store, in whole or up to a bad number

// Reads set file n ("1.txt" .. "6.txt") of the working folder into the question store.
void LoadQuestionSet(std::uint8_t n);

// Starts a game on the questions the store holds: sums at zero, lifelines ready, question 1.
void BeginGame();
// Puts question QuestionNo and its answers on the main window.
void ShowQuestion();
// Moves the ladder and the sums to QuestionNo; at 16 the game ends as won.
void UpdateLadder();
void NextQuestion();
// The game ends after a wrong answer, with the guaranteed sum.
void LoseGame();

// Tells a screen reader what just happened, without a key from the player: the panel over the
// question takes the focus and is named so.
void Announce(const std::string& text);
// Announces question QuestionNo as it stands, after what led to it.
void AnnounceQuestion(const std::string& before);
// The answers as their labels show them now, a..d.
TShownAnswers ShownAnswers();

// Reveals the right answer, then moves to the next question or ends the game as lost.
void JudgeAnswer(std::uint8_t answer);
// The sound and three green flashes of the right answer, about 3.5 seconds.
void RevealAnswer(std::uint8_t answer);
// True while an answer is being revealed: the game takes no presses then.
bool Revealing();
