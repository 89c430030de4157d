#include "core/DataFolder.h"

#include <cstdint>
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
  const fs::path normal = fs::weakly_canonical(data, error);
  if (error || !FolderHoldsASet(normal.u8string())) return {};
  return normal.u8string();
}

void UseInstalledDataUnlessSetsAreHere(const std::string& dataFromProgram) {
  const std::string program = ProgramPath();
  if (program.empty()) return;
  const std::string folder = ChooseDataFolder(".", program, dataFromProgram);
  if (folder.empty()) return;
  // Where the folder cannot be entered, the game stays put and each set shows its load error.
  EnterFolder(folder);
}
