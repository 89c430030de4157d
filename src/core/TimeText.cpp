#include "TimeText.h"

#include <cmath>
#include <cstdio>

std::string TimeToStr(double dayFraction) {
  // Whole milliseconds first, so that 0.9999 of a second rounds the way a clock shows it.
  const double fraction = std::fmod(std::fabs(dayFraction), 1.0);
  if (!std::isfinite(fraction)) return "0:00:00";
  const long long ms = std::llround(fraction * 86400000.0);
  const long long totalSeconds = ms / 1000 % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", totalSeconds / 3600,
                totalSeconds / 60 % 60, totalSeconds % 60);
  return text;
}
