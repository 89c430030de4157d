#include "core/SafeStart.h"

#include <windows.h>

void StartSafely() {
  // Also rules the DLLs that the system's own DLLs load later on the program's behalf. The DLLs
  // the program imports are all KnownDLLs, which come from the system folder anyway; winmm.dll is
  // not, so the sound output takes it by hand (see WinmmCalls).
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS);
}

namespace {

// Constructors run before main: the stack protector's own asks the system's cryptography for its
// canary, which loads crypto providers. This runs before any constructor of default priority, so
// those too come from the system folder; each main still begins with StartSafely() for all to see.
__attribute__((constructor(101))) void StartSafelyBeforeConstructors() {
  StartSafely();
}

}  // namespace
