/*
 * Gives the time of day, from a replacement function while one is set, and formats times.
 */
#include "platform/SysUtils.h"

#include "platform/SystemClock.h"

namespace {
std::function<double()> TimeSeam;
}

double Time() {
  return TimeSeam ? TimeSeam() : LocalDayFraction();
}

std::string TimeToStr(double dayFraction) {
  // Asked for once, at the first call, then kept.
  static const TTimeFormat format = SystemTimeFormat();
  return FormatTimeOfDay(dayFraction, format);
}

std::string IntToStr(long long value) {
  return std::to_string(value);
}

void SetTimeSeam(std::function<double()> time) {
  TimeSeam = std::move(time);
}
