#pragma once

// Sleeps the calling thread for the milliseconds, as the system sleeps it: a thread of its own
// where the system has threads; in the browser the page runs meanwhile (Thread.cpp of each).
void SleepThisThread(int milliseconds);
