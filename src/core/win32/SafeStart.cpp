#include "core/SafeStart.h"

#include <windows.h>

void StartSafely() {
  // Also rules the DLLs that the system's own DLLs load later on the program's behalf. The DLLs
  // the program imports are all KnownDLLs, which come from the system folder anyway; winmm.dll is
  // not, so the sound output takes it by hand (see WinmmCalls).
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS);
}
