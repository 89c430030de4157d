/*
 * Answers the tests' questions about the running process and its system on Linux: open files,
 * processor time, memory in use, and the system's own reading of a Windows-1251 byte. The figures
 * come from /proc, getrusage and iconv.
 */
#include "support/ThisSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

int OpenFileCount() {
  int count = 0;
  // The count includes ".", ".." and the descriptor opendir itself holds, so only the difference
  // between two calls means something.
  DIR* dir = opendir("/proc/self/fd");
  while (readdir(dir)) ++count;
  closedir(dir);
  return count;
}

std::optional<std::string> SystemCp1251ToUtf8(char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {byte};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  const bool converted =
      iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!converted) return std::nullopt;
  // iconv lowers outLeft by what it wrote: two bytes written leave 6 of 8.
  return std::string(out, sizeof out - outLeft);
}

const char* WhyHolesAreRead() {
  return nullptr;
}

long ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
}

std::size_t CommittedBytes() {
  // Read without allocating: under AddressSanitizer freed memory waits in its quarantine, so a
  // stream opened at each look would itself grow what is measured.
  char text[128] = {};
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  // One byte is left unread, so the zeroed buffer stays terminated for sscanf.
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  unsigned long pages = 0, resident = 0;
  if (got <= 0 || std::sscanf(text, "%lu %lu", &pages, &resident) != 2) return 0;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
