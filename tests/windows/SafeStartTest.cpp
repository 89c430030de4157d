// What each program does first: DLLs from the system folder only, and no system box for a drive
// without its disk.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "TempFolder.h"
#include "core/SafeStart.h"

namespace fs = std::filesystem;

// A DLL in the working folder, where Windows' usual search order finds it, loads by its bare name
// until the program has started safely; then only the system's own DLLs do.
TEST(SafeStart, DllsComeOnlyFromTheSystemFolder) {
  TTempFolder scratch("dlls");
  ASSERT_FALSE(scratch.Path().empty());
  fs::copy_file(SOTNELOV_PLANTED_DLL, fs::u8path(scratch.Path()) / "sotnelov-planted.dll");
  const fs::path before = fs::current_path();
  fs::current_path(fs::u8path(scratch.Path()));

  const HMODULE planted = LoadLibraryW(L"sotnelov-planted.dll");
  EXPECT_NE(planted, nullptr) << "the working folder is searched before the program starts safely";
  if (planted) FreeLibrary(planted);

  StartSafely();
  const HMODULE afterwards = LoadLibraryW(L"sotnelov-planted.dll");
  EXPECT_EQ(afterwards, nullptr);
  if (afterwards) FreeLibrary(afterwards);
  const HMODULE system = LoadLibraryW(L"winmm.dll");
  EXPECT_NE(system, nullptr);
  if (system) FreeLibrary(system);
  EXPECT_NE(GetErrorMode() & SEM_FAILCRITICALERRORS, 0u);

  fs::current_path(before);
}
