#include "platform/MainThread.h"

// The page has one thread. A thread of the game is a fiber that takes its turns in the main
// thread's message loop (Thread.cpp), so the main thread is always the one running.
void InstallMainThreadWaker() {}

void WakeMainThread() {}

bool OnMainThread() {
  return true;
}
