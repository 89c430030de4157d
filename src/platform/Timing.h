#pragma once
#include <functional>

// Sleeps the calling thread for the given milliseconds.
void Sleep(int milliseconds);

// Tests replace the sleep to run a reveal without waiting; an empty function restores it.
void SetSleepSeam(std::function<void(int)> sleep);
