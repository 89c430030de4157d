// The set editor's speed in its real window: a folder of six sets opened and shown, and the
// findings of a fifteen-question set brought up to date after a key, each as the median and the
// slowest of N rounds, in milliseconds.
//   edit_probe FOLDER [rounds]   (QT_QPA_PLATFORM=offscreen, or under Xvfb; under Wine as
//   windows_edit_probe.exe)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "edit/DesktopHost.h"
#include "edit/EditorForm.h"
#include "platform/Application.h"

namespace {

using TClock = std::chrono::steady_clock;

double Since(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-44s median %7.2f ms   slowest %7.2f ms\n", what, times[times.size() / 2],
              times.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: edit_probe FOLDER [rounds]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
  TApplication application(argc, argv);
  TDesktopHost host;
  auto* editor = new TEditorForm(host);
  Application->AdoptForm(editor);
  editor->Show();
  Application->ProcessMessages();

  std::vector<double> opening;
  for (int i = 0; i < rounds; ++i) {
    const TClock::time_point start = TClock::now();
    editor->OpenFolder(folder, i % 2);
    editor->Repaint();
    for (int step = 0; step <= 7; ++step) Application->ProcessMessages();  // the findings
    editor->Repaint();
    opening.push_back(Since(start));
  }
  std::printf("%-44s %7.2f ms\n", "first folder opened and shown, cold", opening.front());
  Report("folder of six sets opened and shown", opening);

  editor->OpenFolder(folder, 0);
  for (int step = 0; step <= 7; ++step) Application->ProcessMessages();
  std::vector<double> typing, painting;
  std::string text = editor->QuestionField->Text;
  for (int i = 0; i < rounds; ++i) {
    text += i % 2 ? "а" : " ";
    const TClock::time_point start = TClock::now();
    editor->QuestionField->Typed(text);
    typing.push_back(Since(start));
    editor->Repaint();
    painting.push_back(Since(start));
  }
  Report("findings up to date after a key", typing);
  Report("... and the window repainted", painting);
  // Unsaved work is the probe's own: nothing is written.
  editor->Folder() = TSetFolder();
  return 0;
}
