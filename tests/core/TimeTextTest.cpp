#include <gtest/gtest.h>

#include "TimeText.h"

namespace {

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
  for (const auto& [time, text] : cases) EXPECT_EQ(TimeToStr(time), text) << time;
}

}  // namespace
