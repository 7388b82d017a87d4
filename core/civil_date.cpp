// Civil dates by the day-number arithmetic of the proleptic Gregorian calendar.
#include "core/civil_date.h"

#include <cstdio>

namespace tarvola {
namespace {

// Days from 0000-03-01 to 1970-01-01, and the length of a 400-year era.
constexpr int kEpochShift = 719468;
// 400 Gregorian years hold 400 × 365 + 97 leap days = 146097 days.
constexpr int kDaysPerEra = 146097;

// This rounds towards minus infinity, where built-in division truncates. FloorDivide(-1, 400) is
// -1, while -1 / 400 is 0.
int FloorDivide(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1..12, since it indexes the table directly.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(const CivilDate& date) {
  // The month is range-checked before DaysInMonth is called, so the table is never indexed out of
  // range.
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

// The year is counted from March, so that the leap day ends it.
std::int32_t DayNumberOf(const CivilDate& date) {
  // January and February count in the previous year, e.g. 2024-02-10 uses 2023, so a leap day
  // falls at the end of a year.
  const int year = date.year - (date.month <= 2 ? 1 : 0);
  const int era = FloorDivide(year, 400);
  const int yearOfEra = year - era * 400;
  const int monthFromMarch = (date.month + 9) % 12;
  // (153m + 2) / 5 gives the days before month m counted from March: m = 1 (April) gives 31, m = 2
  // gives 61.
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Trace for 1970-01-01: year 1969, era 4, yearOfEra 369, monthFromMarch 10, dayOfYear 306,
  // dayOfEra 135080. Then 4 × 146097 + 135080 − 719468 = 0.
  return era * kDaysPerEra + dayOfEra - kEpochShift;
}

CivilDate DateOfDayNumber(std::int32_t dayNumber) {
  const int shifted = dayNumber + kEpochShift;
  const int era = FloorDivide(shifted, kDaysPerEra);
  const int dayOfEra = shifted - era * kDaysPerEra;
  // The divisions remove the leap days an era has counted so far, so dividing by 365 yields a year
  // of era from 0 to 399.
  const int yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (kDaysPerEra - 1)) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  // Months from March 0..9 are March to December; 10 and 11 are January and February.
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // January and February belong to the next civil year, undoing the shift DayNumberOf makes.
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 1970-01-01 was a Thursday.
Weekday WeekdayOf(const CivilDate& date) {
  // Day 0 is Thursday, index 3 from Monday. The + 7 keeps negative remainders positive: day −1
  // gives (−1 + 7 + 3) % 7 = 2, a Wednesday.
  const int fromMonday = (DayNumberOf(date) % 7 + 7 + 3) % 7;
  return static_cast<Weekday>(fromMonday);
}

CivilDate AddDays(const CivilDate& date, int days) {
  return DateOfDayNumber(DayNumberOf(date) + days);
}

// For example, 2027-01-31 with 1 month gives month index 1, February 2027, 28 days; since 31 > 28
// the result is 2027-02-28. 2027-04-01 with 1 month gives 2027-05-01 minus a day, 04-30.
CivilDate ValidityEnd(const CivilDate& start, int months) {
  const int monthIndex = start.month - 1 + months;
  const int year = start.year + monthIndex / 12;
  const int month = monthIndex % 12 + 1;
  const int length = DaysInMonth(year, month);
  if (start.day > length) return {year, month, length};
  return AddDays({year, month, start.day}, -1);
}

std::string IsoDateText(const CivilDate& date) {
  char text[16];
  // Sixteen bytes hold the ten characters and the terminator for years 1 to 9999.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  // The fixed length and dash positions reject any other layout; a sign or a space then fails the
  // digit check.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const std::optional<int> year = number(0, 4);
  const std::optional<int> month = number(5, 2);
  const std::optional<int> day = number(8, 2);
  if (!year || !month || !day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  // Well-formed text of a date that does not exist is refused, e.g. "2027-02-29" (2027 is not a
  // leap year) or "0000-01-01".
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

}  // namespace tarvola
