// The checker's findings on a small set, measured in the page in the game's own window as the
// checker measures them on the desktop, and the ink boxes of sample labels, written into a label
// one line each for gauge_test.py.
#include <fstream>
#include <string>
#include <vector>

#include "check/FileText.h"
#include "check/Findings.h"
#include "check/GameWindowGauge.h"
#include "check/Page.h"
#include "core/InOutError.h"
#include "core/SetFile.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace {

// Answer b of question 1 wraps below its frame, answer a of question 2 is a word wider than its
// frame, answer c of question 2 holds a letter the page's fonts lack; the rest fits.
const char kSet[] =
    "Какая река самая длинная в Европе?\n2\nДунай\n"
    "Волга — самая длинная река Европы, она течёт через всю Русскую равнину к Каспийскому морю\n"
    "Днепр\nРейн\n"
    "Сколько будет 2 × 2?\n3\nДезоксирибонуклеиновая\nПять\nЧетыре "
    "🙂\nДва\n";

std::string FindingsOfTheSet() {
  const std::string path = "/set.txt";
  std::ofstream(path, std::ios::binary) << kSet;
  TQuestionStore store;
  TSetTrace trace;
  bool stoppedAtBadNumber = false;
  try {
    LoadQuestionSetFile(store, path, &trace);
  } catch (const EInOutError&) {
    stoppedAtBadNumber = true;
  }
  const TFileText text = ReadFileText(path);
  MakeGameWindow();
  std::string lines;
  {
    const TGameWindowGauge gauge(*Form1, "800 × 600");
    for (const TFinding& finding : FindingsOfSet({text, trace, store, stoppedAtBadNumber}, gauge)) {
      lines += FormatFinding("set.txt", finding) + "\n";
    }
    lines += "family: " + gauge.MeasuredFamily() + "\n";
  }
  delete Form1;
  Form1 = nullptr;
  return lines;
}

// "&" stands for itself in the report.
std::string AsCaption(const std::string& text) {
  std::string caption;
  for (const char c : text) caption += c == '&' ? std::string("&&") : std::string(1, c);
  return caption;
}

// Labels painted by the page beside what InkBounds says of them; each caption's pixels lie inside
// its label, where the test can see them.
struct TSample {
  const char* Caption;
  int Left, Top, Width, Height, Pixels;
  bool Bold;
  TAlignment Alignment;
  bool WordWrap;
};
const TSample kSamples[] = {
    {"a: Волга", 8, 270, 161, 33, 16, true, taLeftJustify, true},
    {"Какая река самая длинная в Европе? Йод, Ёж и щука", 200, 270, 353, 121, 19, true, taCenter,
     true},
    {"Вопрос &Йод и квадрат &&", 8, 400, 353, 60, 19, false, taRightJustify, true},
    {"Qj, fly, Ёж", 400, 400, 300, 60, 40, false, taLeftJustify, false},
    {"c: Aj &j", 8, 480, 161, 33, 16, false, taLeftJustify, true},
    {"Чет\tыре", 200, 480, 161, 33, 16, true, taLeftJustify, true},
};

class TReport : public TForm {
 public:
  TReport() {
    ClientWidth = 800;
    ClientHeight = 600;
    log_ = new TLabel(this);
    log_->SetBounds(8, 8, 784, 250);
    log_->WordWrap = true;
    for (const TSample& sample : kSamples) {
      auto* label = new TLabel(this);
      label->SetBounds(sample.Left, sample.Top, sample.Width, sample.Height);
      label->Font.Set("Arial", -sample.Pixels, sample.Bold, clBlack);
      label->Alignment = sample.Alignment;
      label->WordWrap = sample.WordWrap;
      label->Caption = sample.Caption;
      samples_.push_back(label);
    }
  }
  void Show(const std::string& findings) {
    std::string text = findings;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const TInkBox ink = samples_[i]->InkBounds(samples_[i]->Caption);
      text += "ink " + std::to_string(i + 1) + ": " + std::to_string(ink.Left) + " " +
              std::to_string(ink.Top) + " " + std::to_string(ink.Right) + " " +
              std::to_string(ink.Bottom) + "\n";
    }
    log_->Caption = AsCaption(text);
  }

 private:
  TLabel* log_;
  std::vector<TLabel*> samples_;
};

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Screen->Assume(800, 600);
  const std::string findings = FindingsOfTheSet();
  TReport* report = nullptr;
  Application->CreateForm(report);
  report->Show(findings);
  Application->Run();
  return 0;
}
