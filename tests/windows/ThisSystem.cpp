/*
 * Asks Windows about the running process and its code pages, giving plain numbers and strings
 * back. Each function stands alone and keeps no state between calls. Only the handle count needs
 * the structures declared here, which it lays over the raw bytes the system returns.
 */
#include "support/ThisSystem.h"

#include <windows.h>
// After windows.h, whose types they use.
#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace {

// SystemExtendedHandleInformation, which winternl.h leaves out: every handle of every process.
constexpr int kHandleList = 64;
constexpr NTSTATUS kListTooShort = static_cast<NTSTATUS>(0xC0000004);

struct THandleEntry {
  void* Object;
  ULONG_PTR ProcessId;
  ULONG_PTR Handle;
  ULONG Access;
  USHORT CreatorBackTrace;
  USHORT ObjectType;
  ULONG Attributes;
  ULONG Reserved;
};

struct THandleList {
  ULONG_PTR Count;
  ULONG_PTR Reserved;
  // Declared with one entry, but Count entries follow in the buffer, so the list is only read in
  // place, never copied by value.
  THandleEntry Handles[1];
};

}  // namespace

// GetProcessHandleCount() would be simpler, but Wine answers it with 0 whatever is open. -1 where
// the system keeps its list to itself.
int OpenFileCount() {
  std::vector<char> buffer(1 << 16);
  NTSTATUS status;
  // The needed length isn't known beforehand, so the buffer doubles from 64 KiB; if 256 MiB is
  // still too short, the loop ends and the result is -1.
  while ((status = NtQuerySystemInformation(static_cast<SYSTEM_INFORMATION_CLASS>(kHandleList),
                                            buffer.data(), static_cast<ULONG>(buffer.size()),
                                            nullptr)) == kListTooShort &&
         buffer.size() < (1u << 28)) {
    buffer.resize(buffer.size() * 2);
  }
  if (status != 0) return -1;
  const auto* list = reinterpret_cast<const THandleList*>(buffer.data());
  int count = 0;
  for (ULONG_PTR i = 0; i < list->Count; ++i) {
    // Handles of every kind count, not files alone.
    if (list->Handles[i].ProcessId == GetCurrentProcessId()) ++count;
  }
  return count;
}

std::optional<std::string> SystemCp1251ToUtf8(char byte) {
  wchar_t wide[2];
  const int units = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
  if (units <= 0) return std::nullopt;
  // No terminator is written, so the length travels separately: 0xC9 («Й») becomes the two bytes
  // D0 99.
  char utf8[8];
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  return std::string(utf8, static_cast<std::size_t>(bytes));
}

const char* WhyHolesAreRead() {
  return "on Windows only files marked sparse have holes, and the loader reads their zeros";
}

long ProcessCpuMs() {
  FILETIME created, ended, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return -1;
  auto ms = [](const FILETIME& t) {
    // FILETIME counts 100 ns units, 10000 to a millisecond: 25000000 gives 2500. Widening must
    // precede the shift, as DWORD has only 32 bits.
    return static_cast<long>(((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime) / 10000);
  };
  return ms(kernel) + ms(user);
}

std::size_t CommittedBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}
