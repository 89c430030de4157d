// sotnelov-check: finds the problems of question sets, by line, as the game will meet them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "check/Arguments.h"
#include "check/Findings.h"
#include "check/WindowModel.h"
#include "core/InOutError.h"
#include "core/SetFile.h"
#include "platform/Application.h"

namespace {

struct TTally {
  int Sets = 0;
  int Errors = 0;
  int Warnings = 0;
  int Notes = 0;

  void Report(const std::string& file, const TFinding& finding) {
    std::cout << FormatFinding(file, finding) << '\n';
    ++(finding.Severity == TSeverity::Error     ? Errors
       : finding.Severity == TSeverity::Warning ? Warnings
                                                : Notes);
  }
};

std::string TwoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

void CheckSet(const TSetToCheck& set, TWindowModel& window, const std::string& renderFolder,
              TTally& tally) {
  ++tally.Sets;
  TQuestionStore store;
  TSetTrace trace;
  bool stoppedAtBadNumber = false;
  try {
    LoadQuestionSetFile(store, set.Path, &trace);
  } catch (const EInOutError& error) {
    if (error.ErrorCode != ioInvalidNumber) {
      tally.Report(set.Name, UnreadableFinding(error.ErrorCode));
      return;
    }
    stoppedAtBadNumber = true;
  }
  const TMeasure measure = [&window](TFrame frame, const std::string& caption) {
    return window.Measure(frame, caption);
  };
  for (const TFinding& finding : FindingsOfSet(trace, store, stoppedAtBadNumber, measure)) {
    tally.Report(set.Name, finding);
  }
  const std::string family = window.MeasuredFamily();
  if (family != "Liberation Sans" && family != "Arimo" && family != "Arial") {
    tally.Report(set.Name, {1, TSeverity::Note,
                            "текст измерен шрифтом «" + family +
                                "»: на этой машине нет ни Arial, ни шрифта с его размерами "
                                "(Liberation Sans, Arimo), и на другой машине текст ляжет иначе"});
  }
  if (renderFolder.empty()) return;
  const int shown = static_cast<int>(trace.Records.size()) - (stoppedAtBadNumber ? 1 : 0);
  for (int i = 1; i <= shown; ++i) {
    const std::string picture = renderFolder + "/" + set.Stem() + "-" + TwoDigits(i) + ".png";
    if (!window.SaveQuestion(store, i, picture)) {
      tally.Report(set.Name, {0, TSeverity::Error, "не удалось записать картинку " + picture});
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const TCheckRequest request = ReadArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!request.UsageError.empty()) {
    std::cerr << "sotnelov-check: " << request.UsageError << "\n"
              << "Справка: sotnelov-check --help\n";
    return 2;
  }
  if (request.Help) {
    std::cout << kUsage;
    return 0;
  }
  if (!request.RenderFolder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(request.RenderFolder, error);
    if (error) {
      std::cerr << "sotnelov-check: не удалось создать папку " << request.RenderFolder << ": "
                << error.message() << "\n";
      return 1;
    }
  }

  // The checker draws nothing on a screen: its window lives offscreen, on the screen the game's
  // layout is made for.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TApplication application(argc, argv);
  Screen->Assume(800, 600);
  TWindowModel window;

  TTally tally;
  for (const TSetToCheck& set : request.Sets) CheckSet(set, window, request.RenderFolder, tally);
  std::cout << "итог: наборов " << tally.Sets << ", ошибок " << tally.Errors << ", предупреждений "
            << tally.Warnings << ", замечаний " << tally.Notes << '\n';
  return tally.Errors > 0 ? 1 : 0;
}
