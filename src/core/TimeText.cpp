/*
 * Writes a fraction of a day as clock text and measures the time between two such fractions.
 */
#include "core/TimeText.h"

#include <cmath>
#include <cstdio>

std::string FormatTimeOfDay(double dayFraction, const TTimeFormat& format) {
  const double fraction = std::fmod(std::fabs(dayFraction), 1.0);
  // Whole milliseconds first, as a clock counts them; 0.9999 s still shows the second before.
  const long long ms = std::isfinite(fraction) ? std::llround(fraction * 86400000.0) : 0;
  // A fraction just below 1 can round up to 86400000 ms; the remainder turns that into 0:00:00
  // instead of hour 24.
  const long long totalSeconds = ms / 1000 % 86400;
  long long hours = totalSeconds / 3600;
  const char* marker = "";
  if (format.TwelveHour) {
    marker = hours < 12 ? format.Am.c_str() : format.Pm.c_str();
    // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
    hours = (hours + 11) % 12 + 1;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld%s%s", hours, totalSeconds / 60 % 60,
                totalSeconds % 60, *marker ? " " : "", marker);
  return text;
}

double ElapsedSince(double start, double now) {
  const double elapsed = now - start;
  // Holds for less than one day: a single midnight can be made up for.
  return elapsed < 0 ? elapsed + 1.0 : elapsed;
}
