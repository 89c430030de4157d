#pragma once
#include <string>

#include "TimeText.h"

// The time of day as a fraction of a day (0.5 is noon), to the millisecond.
double Time();

std::string IntToStr(long long value);
