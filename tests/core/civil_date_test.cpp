// Civil dates: day numbers against counting the days one by one, weekdays, the validity ends of
// passes and coupon books, and the ISO date text both ways.
#include "core/civil_date.h"

#include "tests/core/civil_date_printer.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// The walk steps the calendar by hand from 1600-01-01 to the end of 2400, so both century rules
// are met. At 1970-01-01 the day number is 0, and 2000-03-01 is 10957 days for 1970 to 1999 plus
// 31 and 29, giving 11017.
TEST(CivilDateTest, DayNumbersCountEveryDayFrom1600To2400) {
  CivilDate date{1600, 1, 1};
  std::int32_t number = DayNumberOf(date);
  EXPECT_EQ(DayNumberOf({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumberOf({2000, 3, 1}), 11017);
  while (date.year <= 2400) {
    ASSERT_EQ(DayNumberOf(date), number) << IsoDateText(date);
    ASSERT_EQ(DateOfDayNumber(number), date) << number;
    ++number;
    if (++date.day > DaysInMonth(date.year, date.month)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
  // AddDays crosses a year end forwards and steps back onto a leap day.
  EXPECT_EQ(AddDays({2027, 12, 31}, 1), (CivilDate{2028, 1, 1}));
  EXPECT_EQ(AddDays({2028, 3, 1}, -1), (CivilDate{2028, 2, 29}));
}

TEST(CivilDateTest, WeekdaysAndLeapYears) {
  EXPECT_EQ(WeekdayOf({2027, 4, 1}), Weekday::Thursday);
  EXPECT_EQ(WeekdayOf({2000, 1, 1}), Weekday::Saturday);
  EXPECT_EQ(WeekdayOf({2099, 12, 31}), Weekday::Thursday);
  // 1969-12-28 has day number -4, so weekdays are checked before day 0 as well.
  EXPECT_EQ(WeekdayOf({1969, 12, 28}), Weekday::Sunday);
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_TRUE(IsLeapYear(2028));
  EXPECT_FALSE(IsLeapYear(2027));
}

// The end is the day before the same date the given months later. Where that date does not exist,
// the end is the month's last day. From 2027-01-29 the end is 2027-02-28, not 02-27, and from
// 12-01 it is 12-31 of the same year.
TEST(CivilDateTest, ValidityEndsOnTheDayBeforeTheSameDayOrTheLastOfAShortMonth) {
  const struct {
    CivilDate start;
    int months;
    CivilDate end;
  } cases[] = {
      {{2027, 4, 1}, 1, {2027, 4, 30}},     {{2027, 1, 31}, 1, {2027, 2, 28}},
      {{2028, 1, 31}, 1, {2028, 2, 29}},    {{2027, 1, 29}, 1, {2027, 2, 28}},
      {{2027, 1, 28}, 1, {2027, 2, 27}},    {{2027, 3, 31}, 1, {2027, 4, 30}},
      {{2027, 8, 31}, 6, {2028, 2, 29}},    {{2026, 8, 31}, 6, {2027, 2, 28}},
      {{2027, 5, 17}, 1, {2027, 6, 16}},    {{2027, 12, 1}, 1, {2027, 12, 31}},
      {{2027, 12, 15}, 1, {2028, 1, 14}},   {{2027, 11, 30}, 3, {2028, 2, 29}},
      {{2027, 4, 1}, 12, {2028, 3, 31}},    {{2028, 2, 29}, 12, {2029, 2, 28}},
      {{2099, 12, 31}, 12, {2100, 12, 30}}, {{2027, 10, 31}, 6, {2028, 4, 30}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidityEnd(c.start, c.months), c.end)
        << IsoDateText(c.start) << " + " << c.months << " months";
  }
}

TEST(CivilDateTest, ReadsAndWritesIsoDates) {
  EXPECT_EQ(ParseIsoDate("2027-04-01"), (CivilDate{2027, 4, 1}));
  EXPECT_EQ(ParseIsoDate("2000-02-29"), (CivilDate{2000, 2, 29}));
  EXPECT_EQ(IsoDateText({2027, 4, 1}), "2027-04-01");
  // Years below 1000 are padded to four digits.
  EXPECT_EQ(IsoDateText({987, 12, 9}), "0987-12-09");
  // Refused are unpadded fields, dates that do not exist, missing or other separators, spaces at
  // either end, a sign, year 0, full-width digits and the empty text.
  for (const char* text :
       {"2027-4-01", "2027-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-04-31",
        "2027-04-00", "20270401", " 2027-04-01", "2027-04-01 ", "2027/04/01", "+027-04-01",
        "0000-01-01", "2027-04-0x", "", "２０２７-04-01"}) {
    EXPECT_EQ(ParseIsoDate(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tarvola
