/*
 * Holds the state of the game in progress and carries it from start to ending, writing each change
 * to the main window. BeginGame zeroes the state and calls NextQuestion, which raises QuestionNo,
 * shows that question and takes the ladder step that sets the sums. A win, a loss and taken money
 * all end in EndGame. The answer labels are state too: ShownAnswers reads the answers back from
 * their captions.
 */
#include "main/Game.h"

#include "Unit3/Unit3.h"
#include "core/InOutError.h"
#include "core/Ladder.h"
#include "core/SetFile.h"
#include "main/main.h"
#include "platform/SysUtils.h"

TQuestionStore QuestionStore;
std::int8_t QuestionNo = 0;
std::int32_t Winnings = 0;
std::int32_t Guaranteed = 0;
std::int32_t AtRisk = 0;
double GameStart = 0;
bool GameRunning = false;
bool SetEverLoaded = false;

namespace {

constexpr TColor kHighlight = RGB(255, 192, 128);
constexpr TColor kRungBackground = RGB(0, 0, 0);

// Call after changing the sums: the labels and their spoken names are copies that don't follow the
// globals.
void ShowSums() {
  Form1->Label3->Caption = IntToStr(Winnings);
  Form1->Label6->Caption = IntToStr(Guaranteed);
  Form1->Label8->Caption = IntToStr(AtRisk);
  Form1->NameSums();
}

// Every ending: its text in the question frame, no answers, only "Начать Игру" to press, the
// game timer stopped.
void EndGame(const std::string& text) {
  Form1->ButtonStartGame->Enabled = true;
  Form1->LabelQuestion->Caption = text;
  // ChooseAnswer ignores an answer with an empty caption, so clearing these also shuts out clicks
  // and keys until the next game.
  for (int answer = 1; answer <= 4; ++answer) Form1->AnswerLabel(answer)->Caption = "";
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    button->Enabled = false;
  }
  GameStart = 0;
  GameRunning = false;
}

}  // namespace

void LoadQuestionSet(std::uint8_t n) {
  try {
    LoadQuestionSet(QuestionStore, n);
  } catch (const EInOutError& error) {
    // A bad number stops the load after the questions before it were stored.
    if (error.ErrorCode == ioInvalidNumber) SetEverLoaded = true;
    // After another error SetEverLoaded keeps its value, so a set read earlier still counts.
    throw;
  }
  SetEverLoaded = true;
}

void Announce(const std::string& text) {
  Form1->QuestionPanel->AccessibleName = text;
  Form1->QuestionPanel->SetFocus();
}

TShownAnswers ShownAnswers() {
  TShownAnswers shown;
  for (int answer = 1; answer <= 4; ++answer)
    shown[answer - 1] = Form1->AnswerLabel(answer)->Caption;
  return shown;
}

void AnnounceQuestion(const std::string& before) {
  const std::string question =
      QuestionSpoken(QuestionNo, Form1->LabelQuestion->Caption, ShownAnswers());
  Announce(before.empty() ? question : before + " " + question);
}

void ShowQuestion() {
  // After the last question is won QuestionNo is 16, past the store. Question 15 stays on the
  // labels until UpdateLadder puts the winning text there.
  if (QuestionNo > QuestionCount) return;
  const int i = QuestionNo;
  Form1->LabelQuestion->Caption = QuestionStore.Questions[i];
  // The prefix keeps the caption non-empty even for an empty answer, which can therefore still be
  // chosen.
  Form1->LabelAnswerA->Caption = "a: " + QuestionStore.AnswersA[i];
  Form1->LabelAnswerB->Caption = "b: " + QuestionStore.AnswersB[i];
  Form1->LabelAnswerC->Caption = "c: " + QuestionStore.AnswersC[i];
  Form1->LabelAnswerD->Caption = "d: " + QuestionStore.AnswersD[i];
}

void UpdateLadder() {
  const TLadderStep step = LadderStepFor(QuestionNo);
  // Rung 0 means there is no rung to change.
  if (step.HighlightRung) {
    Form1->PrizeLabel(step.HighlightRung)->Color = kHighlight;
    Form1->PrizeLabel(step.HighlightRung)->AccessibleName = CurrentRungSpoken(step.HighlightRung);
  }
  if (step.ResetRung) {
    Form1->PrizeLabel(step.ResetRung)->Color = kRungBackground;
    Form1->PrizeLabel(step.ResetRung)->AccessibleName = "";
  }
  if (step.SetsSums) {
    Winnings = step.Winnings;
    Guaranteed = step.Guaranteed;
    AtRisk = step.AtRisk;
    ShowSums();
  }
  if (step.Won) EndGame(WonText());
}

void NextQuestion() {
  ++QuestionNo;
  ShowQuestion();
  UpdateLadder();
}

void LoseGame() {
  EndGame(LostText(Guaranteed));
}

void BeginGame() {
  QuestionNo = 0;
  Winnings = 0;
  AtRisk = 0;
  Guaranteed = 0;
  ShowSums();
  // The previous game may have ended on any rung, so all 15 are cleared.
  for (int rung = 1; rung <= 15; ++rung) {
    Form1->PrizeLabel(rung)->Color = kRungBackground;
    Form1->PrizeLabel(rung)->AccessibleName = "";
  }
  Form1->ButtonStartGame->Enabled = false;
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    button->Enabled = true;
  }
  NextQuestion();
  GameStart = Time();
  GameRunning = true;
  AnnounceQuestion("");
}

void TForm1::ButtonStartGameClick() {
  Form3->OnPickSet = [](std::uint8_t set) { LoadQuestionSet(set); };
  Form3->ShowModal();
  // Closed before any set was ever read, the chooser starts no game: it would be a game of
  // empty questions that every answer loses.
  if (!SetEverLoaded) return;
  // If the chooser is closed without a pick after an earlier load, the game runs on what the store
  // already holds.
  BeginGame();
}

void TForm1::Button4Click() {
  EndGame(MoneyTakenText(Winnings));
  Announce(Form1->LabelQuestion->Caption);
}
