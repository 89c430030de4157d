#pragma once

// What each back end gives the threads: a way to have the main thread's message loop serve the
// calls that Synchronize hands it, also inside modal loops and message boxes.

// Made on the main thread when the first thread starts; later calls do nothing.
void InstallMainThreadWaker();
// From any thread: the main thread's loop calls ServeSyncCalls soon.
void WakeMainThread();
bool OnMainThread();

// Runs every call handed to the main thread; on the main thread only.
void ServeSyncCalls();
