// Timestamp formatting with the Japanese locale's separators and weekday names.
#include "timestamp.h"

#include <chrono>
#include <cstdio>

namespace tarvola {
namespace {

// The table is indexed by chrono's c_encoding, 0 for Sunday to 6 for Saturday, so the order must
// stay Sunday first.
constexpr const char* kWeekdayNames[7] = {"日", "月", "火", "水",
                                          "木", "金", "土"};  // Sunday first

unsigned WeekdayOf(const LocalDateTime& time) {
  using namespace std::chrono;
  const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                            day{static_cast<unsigned>(time.day)}};
  // sys_days turns the date into a day count, from which weekday takes the day of the week.
  return weekday{sys_days{date}}.c_encoding();
}

}  // namespace

std::string FormatTimestamp(const LocalDateTime& time) {
  char buffer[64];
  // The % 7 keeps the index within the table. 5 March 2008 gives c_encoding 3, which is "水".
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d(%s) %02d:%02d", time.year, time.month,
                time.day, kWeekdayNames[WeekdayOf(time) % 7], time.hour, time.minute);
  return buffer;
}

}  // namespace tarvola
