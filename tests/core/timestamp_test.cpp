// The report timestamp with Japanese weekday names.
#include "core/timestamp.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Seconds are dropped rather than rounded, so 09:07:59 prints as 09:07; the month, day and hour
// also get a leading zero.
TEST(FormatTimestampTest, WritesDateWeekdayAndMinutes) {
  EXPECT_EQ(FormatTimestamp({2008, 3, 5, 9, 7, 59}), "2008/03/05(水) 09:07");
  EXPECT_EQ(FormatTimestamp({2007, 12, 31, 14, 30, 0}), "2007/12/31(月) 14:30");
  EXPECT_EQ(FormatTimestamp({2008, 1, 1, 0, 0, 0}), "2008/01/01(火) 00:00");
  EXPECT_EQ(FormatTimestamp({2026, 12, 20, 23, 59, 59}), "2026/12/20(日) 23:59");
  // 29 February 2024 checks that the weekday follows leap years across the calendar.
  EXPECT_EQ(FormatTimestamp({2024, 2, 29, 12, 0, 0}), "2024/02/29(木) 12:00");
}

}  // namespace
}  // namespace tarvola
