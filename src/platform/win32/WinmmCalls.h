#pragma once
// The waveOut calls of winmm.dll, taken from the system folder. winmm.dll is no KnownDLL: imported
// the usual way, Windows would load a winmm.dll lying beside the program before its own, and a
// set pack or a shared folder could bring one.
#include <windows.h>

#include <mmsystem.h>

struct TWinmmCalls {
  decltype(&waveOutOpen) Open;
  decltype(&waveOutPrepareHeader) PrepareHeader;
  decltype(&waveOutWrite) Write;
  decltype(&waveOutUnprepareHeader) UnprepareHeader;
  decltype(&waveOutReset) Reset;
  decltype(&waveOutClose) Close;
};

// Loaded at the first call and kept. Null where the system folder has no winmm.dll, or it lacks
// one of the calls: the game is silent then, as without a sound device.
const TWinmmCalls* WinmmCalls();
