#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/InputBlock.h"
#include "platform/KeyPress.h"
#include "platform/Sound.h"
#include "platform/Timing.h"

namespace {

const char* const kRightSound = "wav\\ANGELS_F.WAV";
const char* const kWrongSound = "wav\\APPLAUDE.WAV";

const char* const kConfirmations[5] = {
    "", "Вы выбрали вариант a. Вы уверены?", "Вы выбрали вариант b. Вы уверены?",
    "Вы выбрали вариант c. Вы уверены?", "Вы выбрали вариант d. Вы уверены?"};

void Flash(std::uint8_t right, TColor color) {
  if (right < 1 || right > 4) return;
  TLabel* label = Form1->AnswerLabel(right);
  TShape* frame = Form1->AnswerFrame(right);
  label->Color = color;
  frame->Brush.Color = color;
  label->Repaint();
  frame->Repaint();
}

}  // namespace

bool Revealing() {
  return TWindowInputBlock::Active();
}

void TForm1::ChooseAnswer(std::uint8_t answer) {
  // Keys and screen readers reach here without the window's input; the reveal drops them too.
  if (Revealing() || AnswerLabel(answer)->Caption.Get().empty()) return;
  if (MessageDlg(kConfirmations[answer], mtConfirmation, mbYes | mbNo, 0) == mrYes) {
    JudgeAnswer(answer);
  }
}

bool TForm1::FormKeyDown(const TKeyPress& key) {
  std::uint8_t answer = 0;
  if (key.Digit >= '1' && key.Digit <= '4') answer = static_cast<std::uint8_t>(key.Digit - '0');
  if (key.Latin >= 'A' && key.Latin <= 'D') answer = static_cast<std::uint8_t>(key.Latin - 'A' + 1);
  if (answer == 0) return false;
  ChooseAnswer(answer);
  return true;
}

void RevealAnswer(std::uint8_t answer) {
  const std::uint8_t right = QuestionStore.RightAnswers[QuestionNo];
  Form1->Repaint();
  Sleep(500);
  PlaySound(answer == right ? kRightSound : kWrongSound);
  for (int flash = 0; flash < 3; ++flash) {
    Application->ProcessMessages();
    if (Application->Terminated) return;  // the player quit: no need to finish
    Sleep(500);
    Flash(right, clGreen);
    Sleep(500);
    Flash(right, clBlack);
  }
}

void JudgeAnswer(std::uint8_t answer) {
  // Only a shown question can be judged; the store has no slot past 15.
  if (Revealing() || QuestionNo < 1 || QuestionNo > QuestionCount) return;
  {
    // Presses on the main window during the reveal are dropped, not queued: the reveal lets
    // window messages through three times, and a press then must not answer again or use a
    // lifeline. The close question and other windows work as always.
    TWindowInputBlock block(Form1);
    RevealAnswer(answer);
  }
  if (Application->Terminated) return;
  const std::uint8_t right = QuestionStore.RightAnswers[QuestionNo];
  if (answer == right) {
    NextQuestion();
    const std::string verdict = RightVerdictSpoken(Winnings);
    if (QuestionNo <= QuestionCount) {
      AnnounceQuestion(verdict);
    } else {
      Announce("Верно! " + Form1->LabelQuestion->Caption.Get());
    }
  } else {
    const std::string verdict = WrongVerdictSpoken(right, ShownAnswers());
    LoseGame();
    Announce(verdict + " " + Form1->LabelQuestion->Caption.Get());
  }
}
