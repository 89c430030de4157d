#pragma once
#include <string>

// How the system writes a time of day.
struct TTimeFormat {
  bool TwelveHour = false;
  std::string Am = "AM";
  std::string Pm = "PM";
};

// A time of day as a fraction of a day: hours without a leading zero, two-digit minutes and
// seconds (0.5 gives "12:00:00", 0.003738 gives "0:05:23"); on a 12-hour clock hours run 1..12
// and the AM or PM marker follows ("2:05:09 PM"). A negative value shows its magnitude.
std::string FormatTimeOfDay(double dayFraction, const TTimeFormat& format = {});

// The part of a day from `start` to `now`, both times of day; across midnight a day is added,
// so that a game started at 23:45:36 has run 0:28:48 at 00:14:24.
double ElapsedSince(double start, double now);
