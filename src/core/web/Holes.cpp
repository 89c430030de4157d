// The browser's file system knows no holes: the loader reads a file's zeros as they come.
#include "core/SetBytes.h"

std::uint64_t TFileSource::SkipHole() {
  return 0;
}
