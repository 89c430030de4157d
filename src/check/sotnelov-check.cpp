// sotnelov-check: finds the problems of question sets, by line, as the game will meet them.
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <system_error>

#include "check/Arguments.h"
#include "check/Console.h"
#include "check/FileText.h"
#include "check/Findings.h"
#include "check/FixCommand.h"
#include "check/Shown.h"
#include "check/Tally.h"
#include "check/WindowModel.h"
#include "core/FileAccess.h"
#include "core/InOutError.h"
#include "core/SafeStart.h"
#include "core/SetFile.h"
#include "platform/Application.h"

namespace {

// Pads to two digits so that pictures sort by question: "02" comes before "10".
std::string TwoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

// Names for the pictures of each set that never repeat within a run: "1", then for a set of
// the same name from another folder "FOLDER-1", then "FOLDER-1-2", ...
class TPictureNames {
 public:
  std::string For(const TSetToCheck& set) {
    std::string name = set.Stem();
    // insert both tests and reserves the name, so a name handed out is taken from then on.
    if (used_.insert(name).second) return name;
    const std::filesystem::path folder = std::filesystem::u8path(set.Path).parent_path();
    const std::string prefix = folder.filename().u8string();
    // A path without a folder part has an empty parent, so a second "1" given that way becomes
    // "set-1".
    name = (prefix.empty() || prefix == "." ? std::string("set") : prefix) + "-" + set.Stem();
    std::string unique = name;
    for (int n = 2; !used_.insert(unique).second; ++n) unique = name + "-" + std::to_string(n);
    return unique;
  }

 private:
  std::set<std::string> used_;
};

// What the sets of one run share: the counts, the picture names used so far and, by folder number,
// the questions met, which let a set be judged against earlier ones of its folder.
struct TCheckRun {
  const TCheckRequest& Request;
  TWindowModel& Window;
  TTally Tally;
  TPictureNames Pictures;
  std::map<int, TQuestionsMet> Folders;
};

// Loads the set as the game does, reports its findings, then writes the fix and the pictures if
// asked. A file that cannot be read ends its own check only; the run goes on to the next set.
void CheckSet(const TSetToCheck& set, TCheckRun& run) {
  TTally& tally = run.Tally;
  ++tally.Sets;
  for (const std::string& twin : set.Twins) {
    tally.Report(set.Name, {0, TSeverity::Warning,
                            "рядом лежит «" + ShownName(twin) +
                                "»: игра его не читает, она берёт этот файл"});
  }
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
    // A bad number stops the load but not the check: store and trace are passed on as they stand,
    // with the flag to say that loading broke off.
    stoppedAtBadNumber = true;
  }
  const TFileText text = ReadFileText(set.Path);
  // A negative folder number means there is no folder to compare within, and met stays null.
  TQuestionsMet* met = set.Folder >= 0 ? &run.Folders[set.Folder] : nullptr;
  const TLoadedSet loaded{text, trace, store, stoppedAtBadNumber};
  const std::string place = ShownName(std::filesystem::u8path(set.Name).filename().u8string());
  for (const TFinding& finding : FindingsOfSet(loaded, run.Window, met, place)) {
    tally.Report(set.Name, finding);
  }
  const std::string family = run.Window.MeasuredFamily();
  if (family != "Liberation Sans" && family != "Arimo" && family != "Arial") {
    tally.Report(set.Name, {1, TSeverity::Note,
                            "текст измерен шрифтом «" + family +
                                "»: на этой машине нет ни Arial, ни шрифта с его размерами "
                                "(Liberation Sans, Arimo), и на другой машине текст ляжет иначе"});
  }
  // Comes before the returns below, so a fix does not depend on pictures being asked for.
  if (run.Request.Fix) FixSetFile(set, tally);
  const std::string& folder = run.Request.RenderFolder;
  if (folder.empty() || !text.NotText.empty()) return;
  // The record in which loading broke off is not pictured: with three records traced and a bad
  // number in the third, two are shown.
  const int shown = static_cast<int>(trace.Records.size()) - (stoppedAtBadNumber ? 1 : 0);
  // A name is reserved only if there is something to picture, so a set without pictures does not
  // push a later one to a longer name.
  const std::string name = shown > 0 ? run.Pictures.For(set) : std::string();
  for (int i = 1; i <= shown; ++i) {
    const std::string picture =
        (folder.back() == '/' ? folder : folder + "/") + name + "-" + TwoDigits(i) + ".png";
    const std::string failure = run.Window.SaveQuestion(store, i, picture);
    if (!failure.empty()) {
      tally.Report(set.Name,
                   {0, TSeverity::Error,
                    "не удалось записать картинку " + ShownName(picture) + ": " + failure});
      // The first failure ends this set's pictures, giving one error instead of one for each
      // question.
      return;
    }
  }
}

// Returns the exit status: 2 for wrong usage, 1 if a finding is an error or the picture folder
// cannot be made, 0 otherwise. Warnings and notes leave it at 0.
int Check(int& argc, char** argv) {
  const TCheckRequest request = ReadArguments(ProgramArguments(argc, argv));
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
    // A folder that is already there is no error.
    std::filesystem::create_directories(std::filesystem::u8path(request.RenderFolder), error);
    if (error) {
      std::cerr << "sotnelov-check: не удалось создать папку " << ShownName(request.RenderFolder)
                << ": " << error.message() << "\n";
      return 1;
    }
  }

  // Declared before window so that it is destroyed after it: the form needs a living application.
  // Usage errors and help have returned by now and start no form library.
  const std::unique_ptr<TApplication> application =
      StartOffscreen(argc, argv, request.ScreenWidth, request.ScreenHeight);
  TWindowModel window;

  TCheckRun run{request, window, {}, {}, {}};
  for (const TSetToCheck& set : request.Sets) CheckSet(set, run);
  const TTally& tally = run.Tally;
  std::cout << "итог: наборов " << tally.Sets << ", ошибок " << tally.Errors << ", предупреждений "
            << tally.Warnings << ", замечаний " << tally.Notes << '\n';
  return tally.Errors > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  StartSafely();
  // Made before Check so that everything printed there, usage errors included, goes through it.
  TConsole console;
  const int status = Check(argc, argv);
  // Check has returned, so the window and the application are gone and the summary is printed
  // before Finish, which may wait for a key on Windows.
  console.Finish();
  return status;
}
