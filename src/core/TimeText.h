#pragma once
#include <string>

// A time of day as a fraction of a day, shown as hours without a leading zero and two-digit
// minutes and seconds: 0.5 gives "12:00:00", 0.003738 gives "0:05:23".
std::string TimeToStr(double dayFraction);
