#pragma once

// The first thing each program does, before it loads or opens anything; on Windows it also runs
// before the program's constructors. There, every DLL comes from the system folder, never one
// planted beside the program or in the working folder, and a drive without its disk fails an open
// with an error the program reports, instead of the system's "no disk" box. Linux needs nothing
// of the kind.
void StartSafely();
