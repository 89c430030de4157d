/*
 * Finds file names regardless of the case of A-Z, listing every match in a folder.
 */
#include "core/PathCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool SameIgnoringLetterCase(const std::string& a, const std::string& b) {
  // Bytes outside A-Z, UTF-8 Cyrillic among them, must match exactly.
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string> NamesIgnoringCase(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(fs::u8path(folder.empty() ? "." : folder), error), end;
       !error && entry != end; entry.increment(error)) {
    std::string found = entry->path().filename().u8string();
    if (SameIgnoringLetterCase(found, name)) names.push_back(std::move(found));
  }
  // Directory order is unspecified, so sorting keeps the first match the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}
