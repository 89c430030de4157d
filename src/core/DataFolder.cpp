#include "core/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/PathCase.h"
#include "core/SetFile.h"

bool FolderHoldsASet(const std::string& folder) {
  for (std::uint8_t n = 1; n <= 6; ++n) {
    struct stat st;
    if (::stat(ResolvePathIgnoringCase(folder + "/" + SetFileName(n)).c_str(), &st) == 0) {
      return true;
    }
  }
  return false;
}

std::string ChooseDataFolder(const std::string& workingFolder, const std::string& programPath,
                             const std::string& dataFromProgram) {
  if (FolderHoldsASet(workingFolder) || programPath.empty() || dataFromProgram.empty()) return {};
  const std::filesystem::path data =
      std::filesystem::path(programPath).parent_path() / dataFromProgram;
  std::error_code error;
  const std::filesystem::path normal = std::filesystem::weakly_canonical(data, error);
  if (error || !FolderHoldsASet(normal.string())) return {};
  return normal.string();
}

void UseInstalledDataUnlessSetsAreHere(const std::string& dataFromProgram) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  const std::string folder = ChooseDataFolder(".", program.string(), dataFromProgram);
  if (folder.empty()) return;
  // Where the folder cannot be entered, the game stays put and each set shows its load error.
  [[maybe_unused]] const int entered = ::chdir(folder.c_str());
}
