#pragma once
#include "core/TimeText.h"

// What each back end reads from the system for SysUtils.

// The time of day now, as a fraction of a day, to the millisecond.
double LocalDayFraction();
// How the system's locale writes a time of day.
TTimeFormat SystemTimeFormat();
