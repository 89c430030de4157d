#pragma once
#include <functional>
#include <string>

#include "core/TimeText.h"

// The time of day as a fraction of a day (0.5 is noon), to the millisecond.
double Time();

// A time of day in the system's format: 24-hour "14:05:09", or "2:05:09 PM" where the system's
// locale keeps a 12-hour clock.
std::string TimeToStr(double dayFraction);

std::string IntToStr(long long value);

// Tests set the time of day; an empty function restores the clock.
void SetTimeSeam(std::function<double()> time);
