#include "game/Answering.h"

#include <map>

#include "main/main.h"
#include "platform/RepaintWatch.h"
#include "platform/Sound.h"
#include "platform/Timing.h"

namespace {

// The window and the answers by the names the timeline gives them, "?" for anything else.
std::string NameOf(const TPropertyOwner* painted) {
  const std::map<const TPropertyOwner*, const char*> names = {
      {Form1, "window"},          {Form1->LabelAnswerA, "A"}, {Form1->LabelAnswerB, "B"},
      {Form1->LabelAnswerC, "C"}, {Form1->LabelAnswerD, "D"}, {Form1->Shape12, "frameA"},
      {Form1->Shape13, "frameB"}, {Form1->Shape14, "frameC"}, {Form1->Shape15, "frameD"}};
  const auto it = names.find(painted);
  return it == names.end() ? "?" : it->second;
}

// The background of every answer label and the fill of its frame: "." black, "G" green.
std::string Colours() {
  std::string shown;
  for (int answer = 1; answer <= 4; ++answer) {
    for (TColor c :
         {Form1->AnswerLabel(answer)->Color.Get(), Form1->AnswerFrame(answer)->Brush.Color.Get()}) {
      shown += c == clBlack ? "." : c == clGreen ? "G" : "?";
    }
  }
  return shown;
}

}  // namespace

void Answering::SetUp() {
  GameWindow::SetUp();
  SetSleepSeam([this](int ms) {
    timeline_.push_back("sleep " + std::to_string(ms) + " " + Colours());
    if (duringSleep_) duringSleep_();
  });
  SetSoundSeam([this](const std::string& path) { timeline_.push_back("sound " + path); });
  // The clock's ticks repaint its labels too; only the window and the answers count here.
  SetRepaintObserver([this](const TPropertyOwner* painted) {
    if (const std::string name = NameOf(painted); name != "?") {
      timeline_.push_back("repaint " + name);
    }
  });
}

void Answering::TearDown() {
  SetSleepSeam({});
  SetSoundSeam({});
  SetRepaintObserver({});
  GameWindow::TearDown();
}

std::string Answering::Answer(TLabel* label, const char* reply, TMouseButton button) {
  std::string asked;
  TModalScript script;
  script.Then(IsMessageBox, [&](const TModal& box) {
    asked = box.Text;
    PressBoxButton(box, reply);
  });
  Click(label, button);
  return asked;
}
