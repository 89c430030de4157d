/*
 * Reads a set file, has FixSet correct it in memory and saves the result under a second name. A
 * refusal or a failed save goes to the tally as an error for the whole file; other outcomes are
 * only printed.
 */
#include "check/FixCommand.h"

#include <filesystem>
#include <iostream>

#include "check/FileText.h"
#include "check/SetFix.h"
#include "check/Shown.h"
#include "core/FileAccess.h"

namespace {

// The corrected copy's path: "1.fixed.txt" beside "1.txt".
std::string FixedPath(const std::string& path) {
  // Where the file name begins: "\\" separates folders too on Windows.
  const std::string name = std::filesystem::u8path(path).filename().u8string();
  const std::size_t slash =
      path.size() > name.size() ? path.size() - name.size() - 1 : std::string::npos;
  const std::size_t dot = path.find_last_of('.');
  // A dot in a folder's name or at the start of the file name begins no extension: "a.b/1" becomes
  // "a.b/1.fixed.txt".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1)) {
    return path + ".fixed.txt";
  }
  return path.substr(0, dot) + ".fixed" + path.substr(dot);
}

}  // namespace

void FixSetFile(const TSetToCheck& set, TTally& tally) {
  // The extra byte lets FixSet see that a file is over the limit and refuse it, instead of fixing
  // a cut-off part.
  const TSetFix fix = FixSet(ReadFileBytes(set.Path, kMaxFixBytes + 1));
  if (fix.Refused) {
    tally.Report(set.Name, {0, TSeverity::Error, "копия не записана: " + fix.Reason});
    return;
  }
  // Bytes is empty here too, so this must return before the save.
  if (fix.Changes.empty()) {
    std::cout << ShownName(set.Name) << ": исправлять нечего\n";
    return;
  }
  for (const TFixChange& change : fix.Changes) {
    std::cout << ShownName(set.Name) << ":"
              << (change.Line > 0 ? std::to_string(change.Line) + ":" : "")
              << " исправлено: " << change.Text << '\n';
  }
  const std::string fixed = FixedPath(set.Path);
  const std::string failure = SaveFileByRename(fixed, fix.Bytes);
  if (!failure.empty()) {
    tally.Report(set.Name,
                 {0, TSeverity::Error, "не удалось записать " + ShownName(fixed) + ": " + failure});
    return;
  }
  std::cout << ShownName(set.Name) << ": исправленная копия — " << ShownName(fixed) << '\n';
}
