// Where the file system keeps holes (sparse files), the loader skips them instead of reading their
// zeros.
#include <unistd.h>

#include <cerrno>

#include "core/SetBytes.h"

std::uint64_t TFileSource::SkipHole() {
  const int fd = static_cast<int>(file_);
  const off_t here = ::lseek(fd, 0, SEEK_CUR);
  if (here < 0) return 0;
  off_t data = ::lseek(fd, here, SEEK_DATA);
  if (data < 0) {
    // No data after here (ENXIO): the rest is a hole. A file system without holes says EINVAL.
    if (errno != ENXIO) return 0;
    data = ::lseek(fd, 0, SEEK_END);
    if (data < 0) return 0;
  }
  return data > here ? static_cast<std::uint64_t>(data - here) : 0;
}
