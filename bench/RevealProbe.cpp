// Times one whole reveal of a right answer in the real main window (sleeps included), from the
// confirmed answer to the next question on screen.   reveal_probe [runs]
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Sound.h"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Form1->Show();
  Application->ProcessMessages();
  for (int run = 0; run < runs; ++run) {
    QuestionStore.RightAnswers[1] = 1;
    QuestionNo = 0;
    NextQuestion();
    QElapsedTimer timer;
    timer.start();
    JudgeAnswer(1);
    std::printf("reveal %lld ms (3500 ms by design)\n", static_cast<long long>(timer.elapsed()));
  }
  StopSound();
  return 0;
}
