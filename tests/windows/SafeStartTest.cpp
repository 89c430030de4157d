// What each program does first: DLLs from the system folder only, and no system box for a drive
// without its disk. A program that links StartSafely() runs it before its constructors, so this
// test program already started safely before main.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "core/SafeStart.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

// A DLL in the working folder, where Windows' usual search order would find it (the game's
// planted-DLL test shows that it does for a program that never starts safely), loads by its full
// path but not by its bare name; the system's own DLLs still load by theirs.
TEST(SafeStart, DllsComeOnlyFromTheSystemFolder) {
  TTempFolder scratch("dlls");
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path planted = fs::u8path(scratch.Path()) / "sotnelov-planted.dll";
  fs::copy_file(SOTNELOV_PLANTED_DLL, planted);
  const fs::path before = fs::current_path();
  fs::current_path(fs::u8path(scratch.Path()));

  // Before main's own call: the constructor has done it.
  const HMODULE byName = LoadLibraryW(L"sotnelov-planted.dll");
  EXPECT_EQ(byName, nullptr);
  if (byName) FreeLibrary(byName);
  const HMODULE byPath = LoadLibraryW(planted.wstring().c_str());
  EXPECT_NE(byPath, nullptr) << "the planted DLL does not load at all: no test";
  if (byPath) FreeLibrary(byPath);
  const HMODULE system = LoadLibraryW(L"winmm.dll");
  EXPECT_NE(system, nullptr);
  if (system) FreeLibrary(system);
  EXPECT_NE(GetErrorMode() & SEM_FAILCRITICALERRORS, 0u);
  StartSafely();  // as main begins: once more changes nothing
  EXPECT_EQ(LoadLibraryW(L"sotnelov-planted.dll"), nullptr);

  fs::current_path(before);
}
