/*
 * Connects standard output and error to the console of the process that started this one, when
 * either handle is unusable and such a console exists.
 */
#include "edit/ParentConsole.h"

#include <windows.h>

namespace {

bool Usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void UseParentConsole() {
  const DWORD kinds[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  // Output sent to a file or a pipe stays there.
  if (Usable(GetStdHandle(kinds[0])) && Usable(GetStdHandle(kinds[1]))) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  for (const DWORD kind : kinds) {
    // A stream that already has a target keeps it; just the other goes to the console.
    if (Usable(GetStdHandle(kind))) continue;
    HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (Usable(console)) SetStdHandle(kind, console);
  }
}
