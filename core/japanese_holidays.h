// The national holidays of Japan from 2000 to 2099 by the holiday law as it stood in each year:
// the holidays themselves (祝日), substitute holidays (振替休日), days between two holidays
// (国民の休日) and the days moved or added in 2019 to 2021. The equinox days follow the usual
// astronomical approximation. Years after today's law are as the law says today.
#pragma once

#include "core/civil_date.h"

#include <string_view>
#include <vector>

namespace tarvola {

inline constexpr int kFirstHolidayYear = 2000;
inline constexpr int kLastHolidayYear = 2099;

struct Holiday {
  CivilDate date;
  std::string_view name;  // "元日", "振替休日", "国民の休日", ...
  friend bool operator==(const Holiday&, const Holiday&) = default;
};

// Every holiday of `year` in date order; nothing for a year outside 2000..2099.
std::vector<Holiday> JapaneseHolidays(int year);

}  // namespace tarvola
