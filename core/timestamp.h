// The report's timestamp text, "yyyy/mm/dd(aaa) hh:mm" with Japanese weekday names.
#pragma once

#include <string>

namespace tarvola {

// A local calendar date and wall-clock time as the system clock gives it.
struct LocalDateTime {
  int year = 0;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59, not written
};

// "2008/03/05(水) 09:07": seconds are dropped, never rounded into the minutes.
std::string FormatTimestamp(const LocalDateTime& time);

}  // namespace tarvola
