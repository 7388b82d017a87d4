// Days of the civil calendar (proleptic Gregorian): day numbers, weekdays, month lengths, the last
// day a pass or coupon book bought on a day is valid, and the ISO text of a date ("2027-04-01").
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

struct CivilDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// Monday first, as the commute weekdays are listed.
enum class Weekday : std::uint8_t {
  Monday,
  Tuesday,
  Wednesday,
  Thursday,
  Friday,
  Saturday,
  Sunday
};

// A set of weekdays as bits, bit (1 << Weekday).
using WeekdaySet = std::uint8_t;
inline constexpr WeekdaySet WeekdayBit(Weekday weekday) {
  return static_cast<WeekdaySet>(1u << static_cast<unsigned>(weekday));
}
inline constexpr WeekdaySet kMondayToFriday = 0x1F;
inline constexpr WeekdaySet kEveryWeekday = 0x7F;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Whether the date exists: month 1..12, day 1..the month's length, year 1..9999.
bool IsValidDate(const CivilDate& date);

// Days since 1970-01-01 (negative before it), and back.
std::int32_t DayNumberOf(const CivilDate& date);
CivilDate DateOfDayNumber(std::int32_t dayNumber);

Weekday WeekdayOf(const CivilDate& date);

// The date `days` days later (earlier when negative).
CivilDate AddDays(const CivilDate& date, int days);

// The last day covered by something valid for `months` months (1 or more) from `start`: the day
// before the day with the same number `months` months later, or the last day of that month when
// it has no such day (4/1 -> 4/30, 1/31 -> 2/28, 3/31 -> 4/30, 8/31 + 6 months -> 2/29 in a leap
// year).
CivilDate ValidityEnd(const CivilDate& start, int months);

// "2027-04-01": four digits of year, two of month, two of day.
std::string IsoDateText(const CivilDate& date);

// Reads exactly the form IsoDateText writes (years 0001 to 9999) of a date that exists; nothing
// for anything else.
std::optional<CivilDate> ParseIsoDate(std::string_view text);

}  // namespace tarvola
