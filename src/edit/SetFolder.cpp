/*
 * Opens a folder's sets for editing and saves them back. ChooseFolder turns a path into a folder
 * and a set index, and OpenSetFolder reads the sets, keeping the bytes of each file in DiskBytes.
 * ChangedOnDisk compares the file with those bytes; SaveSet does not call it, so a caller who
 * wants to notice outside changes has to ask first.
 */
#include "edit/SetFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "check/FileText.h"
#include "check/SetFix.h"
#include "check/Shown.h"
#include "core/FileAccess.h"
#include "core/PathCase.h"
#include "core/SetFile.h"

namespace fs = std::filesystem;

namespace {

// The bytes read of a set: one more than the fix takes, so that a larger file is known.
constexpr std::size_t kReadLimit = kMaxFixBytes + 1;

std::string InFolder(const std::string& folder, const std::string& name) {
  return (fs::u8path(folder) / fs::u8path(name)).u8string();
}

// The set's number (1..6) where the file name is "N.txt" in any letter case, else 0.
int SetNumberOf(const std::string& name) {
  for (int n = 1; n <= kSetCount; ++n) {
    if (SameIgnoringLetterCase(name, SetFileName(static_cast<std::uint8_t>(n)))) return n;
  }
  return 0;
}

}  // namespace

bool TSetFolder::AnyChanged() const {
  for (const TEditedSet& set : Sets) {
    if (set.Changed()) return true;
  }
  return false;
}

TFolderChoice ChooseFolder(const std::string& path) {
  fs::path given;
  try {
    given = fs::u8path(path);
  } catch (const std::exception&) {
    return {{}, 0, "«" + ShownName(path) + "» не найден"};
  }
  std::error_code error;
  const fs::file_status status = fs::status(given, error);
  // Tested before the error code, which may be set for a missing path too.
  if (status.type() == fs::file_type::not_found) {
    return {{}, 0, "«" + ShownName(path) + "» не найден"};
  }
  if (error) return {{}, 0, "не удалось открыть «" + ShownName(path) + "»: " + error.message()};
  if (fs::is_directory(status)) return {path, 0, {}};
  const int number = SetNumberOf(given.filename().u8string());
  if (number == 0) {
    return {{},
            0,
            "«" + ShownName(path) +
                "» — не набор вопросов: редактор открывает папку с наборами 1.txt … 6.txt или один "
                "из них"};
  }
  const fs::path folder = given.parent_path();
  // A bare "3.txt" has an empty parent, so the folder becomes "." and the set index 2.
  return {folder.empty() ? std::string(".") : folder.u8string(), number - 1, {}};
}

TSetFolder OpenSetFolder(const std::string& folder) {
  TSetFolder opened;
  opened.Folder = folder;
  for (int n = 1; n <= kSetCount; ++n) {
    TEditedSet& set = opened.Sets[static_cast<std::size_t>(n - 1)];
    const std::string name = SetFileName(static_cast<std::uint8_t>(n));
    const std::vector<std::string> found = NamesIgnoringCase(folder, name);
    // The exact name first, as the game takes it.
    std::string chosen = name;
    // Where only "1.TXT" exists it becomes the path, so saving replaces that file rather than
    // adding "1.txt" beside it.
    if (!found.empty() && std::find(found.begin(), found.end(), name) == found.end()) {
      chosen = found.front();
    }
    set.Path = InFolder(folder, chosen);
    set.OnDisk = !found.empty();
    if (!set.OnDisk) continue;
    set.DiskBytes = ReadFileBytes(set.Path, kReadLimit);
    // A full read means more than kMaxFixBytes; such a set is not parsed and keeps a Problem with
    // no questions.
    if (set.DiskBytes.size() == kReadLimit) {
      set.Read.Problem =
          "файл больше " + std::to_string(kMaxFixBytes >> 20) + " МиБ: это не набор вопросов";
    } else {
      set.Read = ReadSetForEditing(set.DiskBytes);
    }
    // Both copies start equal, so a set just opened does not count as changed.
    set.Questions = set.Saved = set.Read.Questions;
  }
  return opened;
}

std::string ChangedOnDisk(const TEditedSet& set) {
  const bool exists = PathExists(set.Path);
  if (!set.OnDisk) return exists ? "файл появился на диске после того, как набор был открыт" : "";
  if (!exists) return "файл удалён с диска после того, как набор был открыт";
  // The limit is the one used on opening, so an untouched file that was cut there still compares
  // equal.
  if (ReadFileBytes(set.Path, kReadLimit) != set.DiskBytes) {
    return "файл изменён на диске после того, как набор был открыт";
  }
  return {};
}

std::string SaveSet(TEditedSet& set, const std::string& bytes) {
  const std::string failure = SaveFileByRename(set.Path, bytes);
  // Nothing in the set has been altered yet, so its unsaved changes still show as unsaved.
  if (!failure.empty()) return failure;
  set.OnDisk = true;
  // Without this the next ChangedOnDisk would take the editor's own save for someone else's
  // change.
  set.DiskBytes = bytes;
  set.Saved = set.Questions;
  set.History.Break();
  return {};
}
