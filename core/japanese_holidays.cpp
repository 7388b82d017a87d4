// The holiday law year by year: the holidays of each year first, then the substitute holidays
// for those on a Sunday, then the days between two holidays.
#include "core/japanese_holidays.h"

#include <algorithm>

namespace tarvola {
namespace {

// The day of the month of the `nth` Monday of `month`.
int NthMonday(int year, int month, int nth) {
  const int firstWeekday = static_cast<int>(WeekdayOf({year, month, 1}));  // Monday = 0
  return 1 + (7 - firstWeekday) % 7 + (nth - 1) * 7;
}

// The usual approximation of the equinox days for 1980 to 2099, in millionths of a day so that
// the rounding down is exact: day = floor(base + 0.242194 (y - 1980) - floor((y - 1980) / 4)).
int EquinoxDay(int year, long long baseMillionths) {
  const long long years = year - 1980;
  return static_cast<int>((baseMillionths + 242194 * years - 1000000 * (years / 4)) / 1000000);
}
int VernalEquinoxDay(int year) {
  return EquinoxDay(year, 20843100);
}
int AutumnalEquinoxDay(int year) {
  return EquinoxDay(year, 23248800);
}

// The holidays the law names (国民の祝日) in `year`, in date order. In 2019 the day of the
// enthronement and the day of its ceremony count as such; in 2020 and 2021 the Olympic games
// moved Marine Day, Sports Day and Mountain Day.
std::vector<Holiday> NamedHolidays(int year) {
  std::vector<Holiday> days;
  const auto add = [&](int month, int day, std::string_view name) {
    days.push_back({{year, month, day}, name});
  };
  add(1, 1, "元日");
  add(1, NthMonday(year, 1, 2), "成人の日");
  add(2, 11, "建国記念の日");
  if (year >= 2020) add(2, 23, "天皇誕生日");
  add(3, VernalEquinoxDay(year), "春分の日");
  add(4, 29, year <= 2006 ? "みどりの日" : "昭和の日");
  if (year == 2019) add(5, 1, "天皇の即位の日");
  add(5, 3, "憲法記念日");
  if (year >= 2007) add(5, 4, "みどりの日");
  add(5, 5, "こどもの日");

  if (year <= 2002) {
    add(7, 20, "海の日");
  } else if (year == 2020 || year == 2021) {
    add(7, year == 2020 ? 23 : 22, "海の日");
  } else {
    add(7, NthMonday(year, 7, 3), "海の日");
  }
  if (year == 2020 || year == 2021) add(7, year == 2020 ? 24 : 23, "スポーツの日");
  if (year == 2020) {
    add(8, 10, "山の日");
  } else if (year == 2021) {
    add(8, 8, "山の日");
  } else if (year >= 2016) {
    add(8, 11, "山の日");
  }
  add(9, year <= 2002 ? 15 : NthMonday(year, 9, 3), "敬老の日");
  add(9, AutumnalEquinoxDay(year), "秋分の日");
  if (year <= 2019) {
    add(10, NthMonday(year, 10, 2), "体育の日");
  } else if (year >= 2022) {
    add(10, NthMonday(year, 10, 2), "スポーツの日");
  }
  if (year == 2019) add(10, 22, "即位礼正殿の儀の行われる日");
  add(11, 3, "文化の日");
  add(11, 23, "勤労感謝の日");
  if (year <= 2018) add(12, 23, "天皇誕生日");

  std::sort(days.begin(), days.end(),
            [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
  return days;
}

bool IsIn(const std::vector<std::int32_t>& sortedDays, std::int32_t day) {
  return std::binary_search(sortedDays.begin(), sortedDays.end(), day);
}

}  // namespace

std::vector<Holiday> JapaneseHolidays(int year) {
  if (year < kFirstHolidayYear || year > kLastHolidayYear) return {};
  std::vector<Holiday> holidays = NamedHolidays(year);
  std::vector<std::int32_t> named;
  for (const Holiday& holiday : holidays) named.push_back(DayNumberOf(holiday.date));

  // A holiday on a Sunday gives the next day off; from 2007 the next day that is no holiday.
  std::vector<std::int32_t> substitutes;
  for (const std::int32_t day : named) {
    if (WeekdayOf(DateOfDayNumber(day)) != Weekday::Sunday) continue;
    std::int32_t next = day + 1;
    if (year >= 2007) {
      while (IsIn(named, next)) ++next;
    } else if (IsIn(named, next)) {
      continue;
    }
    substitutes.push_back(next);
  }
  for (const std::int32_t day : substitutes) {
    holidays.push_back({DateOfDayNumber(day), "振替休日"});
  }

  // A day between two holidays is off when it is no holiday itself (before 2007 nor a Sunday or
  // a substitute holiday).
  for (std::size_t i = 0; i + 1 < named.size(); ++i) {
    const std::int32_t between = named[i] + 1;
    if (named[i + 1] != between + 1 || IsIn(substitutes, between)) continue;
    if (year < 2007 && WeekdayOf(DateOfDayNumber(between)) == Weekday::Sunday) continue;
    holidays.push_back({DateOfDayNumber(between), "国民の休日"});
  }

  std::sort(holidays.begin(), holidays.end(),
            [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
  return holidays;
}

}  // namespace tarvola
