// The file system as Linux (and any POSIX system) offers it.
#include "core/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "core/InOutError.h"
#include "core/PathCase.h"
#include "core/SetBytes.h"

namespace {

// Takes errno as it stands at the call, so nothing that may change it, such as close(), can come
// between the failed call and this one.
[[noreturn]] void ThrowFromErrno() {
  throw EInOutError(InOutCodeFromSystemError(errno));
}

// lstat() does not follow a link, so a dangling symlink counts as existing here, while
// PathExists(), which uses stat(), says no to it.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

int InOutCodeFromSystemError(int error) {
  switch (error) {
    case ENOENT:
      return ioFileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return ioAccessDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case ENOTDIR:
    case ELOOP:
      return ioInvalidFilename;
    case EMFILE:
    case ENFILE:
      return ioTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
      return ioDiskFull;
    default:
      // Other errors keep their number: EIO, 5 on Linux, becomes ioSystemError + 5. Zero or a
      // negative number gives ioSystemError alone.
      return error > 0 ? ioSystemError + error : ioSystemError;
  }
}

std::string SystemErrorWords(int error) {
  return std::strerror(error);
}

TFileSource::TFileSource(const std::string& path) {
  // Non-blocking, so that a FIFO without a writer cannot hang the game at open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) ThrowFromErrno();
  file_ = fd;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    // Kept before close(), which may overwrite errno. The descriptor is closed by hand because a
    // constructor that throws never gets its destructor run.
    const int error = errno;
    ::close(fd);
    throw EInOutError(InOutCodeFromSystemError(error));
  }
  // Only a regular file has an end; a directory or a device is no set file.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EInOutError(ioAccessDenied);
  }
  size_ = static_cast<std::uint64_t>(st.st_size);
}

TFileSource::~TFileSource() {
  if (file_ >= 0) ::close(static_cast<int>(file_));
}

std::size_t TFileSource::Read(char* buffer, std::size_t size) {
  // A signal that interrupts the read only repeats it. The result may be shorter than asked, and 0
  // means the end.
  for (;;) {
    const ssize_t got = ::read(static_cast<int>(file_), buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) ThrowFromErrno();
  }
}

bool TFileSource::SeekTo(std::uint64_t offset) {
  // A larger offset would not fit off_t and could turn negative in the cast below.
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
  if (::lseek(static_cast<int>(file_), static_cast<off_t>(offset), SEEK_SET) < 0) ThrowFromErrno();
  return true;
}

void TFileSource::Close() {
  const int fd = static_cast<int>(file_);
  // Cleared before closing, so that the destructor does not close the same number again, even when
  // the next line throws.
  file_ = -1;
  // After EINTR Linux has already released the descriptor; a second close() could hit one opened
  // since.
  if (::close(fd) != 0 && errno != EINTR) ThrowFromErrno();
}

// Rebuilds the path name by name, keeping a name that exists as written and otherwise taking the
// first twin from NamesIgnoringCase(). When one name has neither, the whole path comes back with
// only its slashes changed.
std::string ResolvePathIgnoringCase(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  if (slashed.empty() || Exists(slashed)) return slashed;

  std::string resolved = slashed[0] == '/' ? "/" : "";
  std::size_t start = slashed[0] == '/' ? 1 : 0;
  while (start <= slashed.size()) {
    // For the last name find() gives npos, cut here to the size, so that start passes the end and
    // the loop stops. Uncut, end + 1 would wrap to 0 and start over.
    const std::size_t end = std::min(slashed.find('/', start), slashed.size());
    const std::string name = slashed.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    const std::string folder = resolved.empty() ? std::string() : resolved;
    const std::string exact = folder + name;
    std::string found = name;
    if (!Exists(exact)) {
      const std::vector<std::string> twins = NamesIgnoringCase(folder, name);
      found = twins.empty() ? std::string() : twins.front();
    }
    if (found.empty()) return slashed;
    resolved = folder + found + (end < slashed.size() ? "/" : "");
  }
  return resolved;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.string();
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  // With argc 0 the range below would begin past its own end.
  if (argc < 2 || !argv) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool EnterFolder(const std::string& folder) {
  return ::chdir(folder.c_str()) == 0;
}

// Returns an empty string on success, else the system's words for the error. The temporary file
// lies in the target's folder because rename() cannot cross file systems.
std::string SaveFileByRename(const std::string& path, std::string_view bytes) {
  // Hidden, and short whatever the target's name, which may already be as long as a name can be.
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary =
        folder + ".sotnelov-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    // O_EXCL refuses a name already taken, and the loop then tries the next number, from 0 to 100
    // at most.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) return std::strerror(errno);
  }
  int error = 0;
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
    } else if (put == 0) {
      error = EIO;  // a file that takes nothing more would loop for ever
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  // On the disk before it takes the name, so that a power cut leaves the old file or the new one.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  // close() can be the first to report a failed write, so its result counts before the rename.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return {};
  ::unlink(temporary.c_str());
  return std::strerror(error);
}
