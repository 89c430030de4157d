/*
 * Looks a sound up by path, ignoring case, first as given and then, if nothing exists there, under
 * the fallback folder.
 */
#include "platform/SoundPath.h"

#include "core/FileAccess.h"
#include "core/PathCase.h"

namespace {
std::string OwnSoundsFolder;
}  // namespace

std::string SoundFilePath(const std::string& path) {
  const std::string here = ResolvePathIgnoringCase(path);
  if (OwnSoundsFolder.empty() || PathExists(here)) return here;
  return ResolvePathIgnoringCase(OwnSoundsFolder + "/" + path);
}

void SetOwnSoundsFolder(const std::string& folder) {
  OwnSoundsFolder = folder;
}
