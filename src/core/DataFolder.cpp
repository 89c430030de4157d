/*
 * Settles which folder the game plays from by looking for the set files 1 to 6 in each candidate.
 * Arguments go through FolderOf one at a time, and PlayFolderFromArguments merges the results into
 * one folder or an error. Without arguments, ChooseDataFolder prefers the working folder to the
 * installed data. UsualDataFolder only names that choice, while UseInstalledDataUnlessSetsAreHere
 * enters it and so changes what every later relative path means.
 */
#include "core/DataFolder.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/FileAccess.h"
#include "core/PathCase.h"
#include "core/SetFile.h"

namespace fs = std::filesystem;

bool FolderHoldsASet(const std::string& folder) {
  for (std::uint8_t n = 1; n <= 6; ++n) {
    if (PathExists(ResolvePathIgnoringCase(folder + "/" + SetFileName(n)))) return true;
  }
  return false;
}

std::string ChooseDataFolder(const std::string& workingFolder, const std::string& programPath,
                             const std::string& dataFromProgram) {
  if (FolderHoldsASet(workingFolder) || programPath.empty() || dataFromProgram.empty()) return {};
  // u8path and u8string: Windows' narrow paths are in its ANSI code page, the game's in UTF-8.
  const fs::path data = fs::u8path(programPath).parent_path() / fs::u8path(dataFromProgram);
  std::error_code error;
  // Resolves ".." and links, and accepts a path whose tail does not exist; the set check below
  // then turns such a folder down.
  const fs::path normal = fs::weakly_canonical(data, error);
  if (error || !FolderHoldsASet(normal.u8string())) return {};
  return normal.u8string();
}

namespace {

const char* const kWhatToGive =
    "игре можно дать папку с наборами или один из её файлов 1.txt … 6.txt";

bool IsSetFileName(const std::string& name) {
  for (std::uint8_t n = 1; n <= 6; ++n) {
    if (SameIgnoringLetterCase(name, SetFileName(n))) return true;
  }
  return false;
}

TPlayFolder FolderOf(const std::string& argument) {
  fs::path path;
  try {
    path = fs::u8path(argument);
  } catch (const std::exception&) {  // bytes that name no path on this system
    return {{}, "«" + argument + "» не найден: " + kWhatToGive};
  }
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // Tested before the error, because status() may set the error for a missing path too, and that
  // case has its own message.
  if (status.type() == fs::file_type::not_found) {
    return {{}, "«" + argument + "» не найден: " + kWhatToGive};
  }
  if (error) return {{}, "Не удалось открыть «" + argument + "»: " + error.message()};
  if (fs::is_directory(status)) {
    if (!FolderHoldsASet(argument)) {
      return {
          {},
          "В папке «" + argument + "» нет наборов вопросов: игра ищет в ней файлы 1.txt … 6.txt"};
    }
    return {argument, {}};
  }
  if (!IsSetFileName(path.filename().u8string())) {
    return {{}, "«" + argument + "» — не набор вопросов: " + kWhatToGive};
  }
  const fs::path folder = path.parent_path();
  // A bare "3.txt" has an empty parent path. It becomes ".", since an empty Folder would mean that
  // no argument was given.
  return {folder.empty() ? std::string(".") : folder.u8string(), {}};
}

}  // namespace

TPlayFolder PlayFolderFromArguments(const std::vector<std::string>& arguments) {
  TPlayFolder chosen;
  for (const std::string& argument : arguments) {
    TPlayFolder one = FolderOf(argument);
    if (!one.Error.empty()) return one;
    // Several set files of one folder, dropped together, play that folder.
    std::error_code error;
    // equivalent() compares the folders themselves, not their spelling, so "sets" and "./sets"
    // count as one. Where it fails it gives false, and the two are refused as different.
    if (!chosen.Folder.empty() &&
        !fs::equivalent(fs::u8path(chosen.Folder), fs::u8path(one.Folder), error)) {
      return {{},
              "Игре можно дать только одну папку с наборами, а даны две: «" + chosen.Folder +
                  "» и «" + one.Folder + "»"};
    }
    chosen = one;
  }
  return chosen;
}

std::string UsualDataFolder(const std::string& dataFromProgram) {
  const std::string installed = ChooseDataFolder(".", ProgramPath(), dataFromProgram);
  if (!installed.empty()) return installed;
  std::error_code error;
  const fs::path here = fs::current_path(error);
  // An empty choice means staying in the working folder, so its full path is given, or "." where
  // the system cannot tell it.
  return error ? std::string(".") : here.u8string();
}

void UseInstalledDataUnlessSetsAreHere(const std::string& dataFromProgram) {
  const std::string program = ProgramPath();
  if (program.empty()) return;
  const std::string folder = ChooseDataFolder(".", program, dataFromProgram);
  if (folder.empty()) return;
  // Where the folder cannot be entered, the game stays put and each set shows its load error.
  EnterFolder(folder);
}
