#include "core/Lifelines.h"
#include "Unit2/Unit2.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"

namespace {

// Every poll column ends at this line; a bar of height h starts h above it, and the cover
// reaches 3 pixels into the bar, over its top outline.
constexpr int kColumnBottom = 282;
constexpr int kCoverOverlap = 3;
constexpr int kColumnTop = 32;

}  // namespace

void TForm1::Button1Click() {
  Button1->Enabled = false;
  Randomize();
  for (int answer : FiftyFiftyRemovals(QuestionStore.RightAnswers[QuestionNo], Random)) {
    AnswerLabel(answer)->Caption = "";
  }
  Announce(RemainingSpoken(ShownAnswers()));
}

void TForm1::Button2Click() {
  Randomize();
  const auto shares = AudiencePoll(QuestionStore.RightAnswers[QuestionNo], Random);
  for (int answer = 1; answer <= 4; ++answer) {
    const int height = PollBarHeight(shares[answer]);
    Form2->Share(answer)->Caption = IntToStr(shares[answer]) + " %";
    Form2->Share(answer)->AccessibleName = ShareSpoken(answer, shares[answer]);
    Form2->Bar(answer)->Height = height;
    Form2->Cover(answer)->Height = kColumnBottom - kColumnTop + kCoverOverlap - height;
    Form2->Bar(answer)->Top = kColumnBottom - height;
  }
  Form2->AccessibleDescription = PollSpoken(shares);
  Form2->ShowModal();
  Button2->Enabled = false;
  Announce(PollSpoken(shares));
}

void TForm1::Button3Click() {
  Button3->Enabled = false;
  Announce(TelephoneSpoken);
}
