#pragma once
#include <optional>
#include <string>

// What the core tests ask of the system where Linux and Windows answer differently:
// tests/core/posix/ThisSystem.cpp and tests/windows/ThisSystem.cpp, chosen by CMake.

// How many files this process holds open: its descriptors on Linux, its handles on Windows.
int OpenFileCount();

// The system's own converter's UTF-8 for one Windows-1251 byte (iconv; MultiByteToWideChar);
// nothing where the converter fails.
std::optional<std::string> SystemCp1251ToUtf8(char byte);

// Why the loader reads a hole's zeros here instead of skipping them; nullptr where it skips them.
const char* WhyHolesAreRead();
