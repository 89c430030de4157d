// Answering on Linux: the sound's server.
#include <cstdlib>

#include "game/Answering.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Sound.h"

namespace {

// With no audio server the sound is silent and the game goes on at once.
TEST_F(Answering, NoAudioServerKeepsTheGameGoing) {
  SetSoundSeam({});
  setenv("PULSE_SERVER", "unix:/nonexistent/sotnelov-pulse", 1);
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  Answer(Form1->LabelAnswerA);
  EXPECT_EQ(QuestionNo, 2);
  Answer(Form1->LabelAnswerA);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!");
  StopSound();
  unsetenv("PULSE_SERVER");
}

}  // namespace
