/*
 * Asks the browser for the local time of day and for its 12-hour or 24-hour habit.
 */
#include "platform/SystemClock.h"

#include <emscripten.h>

namespace {

EM_JS(double, sotnelov_day_milliseconds, (), {
  var now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
         now.getMilliseconds();
});

EM_JS(int, sotnelov_twelve_hour, (), {
  try {
    // hour12 is reported only for a format that includes the hour.
    return new Intl.DateTimeFormat(undefined, {hour : 'numeric'}).resolvedOptions().hour12 ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

}  // namespace

// From 0 at midnight to just under 1: 18:00 gives 64800000 / 86400000 = 0.75.
double LocalDayFraction() {
  return sotnelov_day_milliseconds() / 86400000.0;
}

// The browser's language decides, as the system's locale does on the desktop.
TTimeFormat SystemTimeFormat() {
  TTimeFormat format;
  format.TwelveHour = sotnelov_twelve_hour();
  return format;
}
