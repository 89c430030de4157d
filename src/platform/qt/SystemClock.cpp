/*
 * Reads the locale's clock style and gives the local time of day as a fraction of 24 hours.
 */
#include "platform/SystemClock.h"

#include <langinfo.h>

#include <chrono>
#include <cstring>
#include <ctime>

TTimeFormat SystemTimeFormat() {
  TTimeFormat format;
  const char* pattern = nl_langinfo(T_FMT);
  format.TwelveHour = std::strstr(pattern, "%I") || std::strstr(pattern, "%l") ||
                      std::strstr(pattern, "%r") || std::strstr(pattern, "%p");
  if (format.TwelveHour) {
    // A locale may leave these marks empty; the format then keeps its own.
    if (*nl_langinfo(AM_STR)) format.Am = nl_langinfo(AM_STR);
    if (*nl_langinfo(PM_STR)) format.Pm = nl_langinfo(PM_STR);
  }
  return format;
}

double LocalDayFraction() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // Noon gives 43200 / 86400 = 0.5; the milliseconds come from the same reading as the seconds.
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + ms / 1000.0) / 86400.0;
}
