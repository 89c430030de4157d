#pragma once
#include <cstddef>
#include <optional>
#include <string>

// What the tests ask of the system where Linux and Windows answer differently:
// tests/core/posix/ThisSystem.cpp and tests/windows/ThisSystem.cpp, chosen by CMake.

// How many files this process holds open: its descriptors on Linux, its handles on Windows.
int OpenFileCount();

// The system's own converter's UTF-8 for one Windows-1251 byte (iconv; MultiByteToWideChar);
// nothing where the converter fails.
std::optional<std::string> SystemCp1251ToUtf8(char byte);

// Why the loader reads a hole's zeros here instead of skipping them; nullptr where it skips them.
const char* WhyHolesAreRead();

// The processor time the whole process has spent so far, in ms.
long ProcessCpuMs();

// The memory the process holds: its resident set on Linux, its committed memory on Windows (Wine
// reports it there, not in PrivateUsage).
std::size_t CommittedBytes();
