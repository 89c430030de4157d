#include "core/PathCase.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` named like `name` in another letter case, or "" where there is none.
std::string EntryIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) matches.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return matches.empty() ? std::string() : *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string ResolvePathIgnoringCase(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  if (slashed.empty() || Exists(slashed)) return slashed;

  std::string resolved = slashed[0] == '/' ? "/" : "";
  std::size_t start = slashed[0] == '/' ? 1 : 0;
  while (start <= slashed.size()) {
    const std::size_t end = std::min(slashed.find('/', start), slashed.size());
    const std::string name = slashed.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    const std::string folder = resolved.empty() ? std::string() : resolved;
    const std::string exact = folder + name;
    const std::string found = Exists(exact) ? name : EntryIgnoringCase(folder, name);
    if (found.empty()) return slashed;
    resolved = folder + found + (end < slashed.size() ? "/" : "");
  }
  return resolved;
}
