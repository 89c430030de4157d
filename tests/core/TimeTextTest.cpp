/*
 * Checks how a time held as a fraction of a day is written as text, on a 24-hour and a 12-hour
 * clock, and how the span between two times of day is found.
 */
#include <gtest/gtest.h>

#include "core/TimeText.h"

namespace {

// Gives a fraction of a day: 14:05:09 is 50709 seconds, and 50709 / 86400 is about 0.5869.
double At(int h, int m, int s, int ms = 0) {
  return ((h * 60 + m) * 60 + s + ms / 1000.0) / 86400;
}

TEST(TimeText, HoursWithoutLeadingZeroAndTwoDigitMinutesAndSeconds) {
  const std::pair<double, const char*> cases[] = {
      {0, "0:00:00"},
      {At(14, 5, 9), "14:05:09"},
      {At(0, 5, 23), "0:05:23"},
      {At(23, 59, 59, 999), "23:59:59"},
      {At(9, 0, 0, 500), "9:00:00"},
      {-At(0, 28, 48), "0:28:48"},  // a negative span shows its magnitude
      {1.0 + At(1, 2, 3), "1:02:03"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(FormatTimeOfDay(time), text) << time;
}

}  // namespace

namespace {

TEST(TimeText, TwelveHourClockAddsItsMarker) {
  const TTimeFormat twelve{true, "AM", "PM"};
  const std::pair<double, const char*> cases[] = {{At(0, 5, 9), "12:05:09 AM"},
                                                  {At(11, 59, 59), "11:59:59 AM"},
                                                  {At(12, 0, 0), "12:00:00 PM"},
                                                  {At(14, 5, 9), "2:05:09 PM"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(FormatTimeOfDay(time, twelve), text);
}

TEST(TimeText, ElapsedTimeRunsOnAcrossMidnight) {
  // The plain difference is -84672 seconds, which would show as 23:31:12; a day added gives 1728
  // seconds, or 0:28:48.
  EXPECT_EQ(FormatTimeOfDay(ElapsedSince(At(23, 45, 36), At(0, 14, 24))), "0:28:48");
  EXPECT_EQ(FormatTimeOfDay(ElapsedSince(At(10, 0, 0), At(10, 5, 23))), "0:05:23");
  EXPECT_EQ(FormatTimeOfDay(ElapsedSince(0, At(0, 0, 7))), "0:00:07");
}

}  // namespace
