// Dates in test failure messages as "2027-04-01".
#pragma once

#include "core/civil_date.h"

#include <ostream>

namespace tarvola {

inline void PrintTo(const CivilDate& date, std::ostream* out) {
  *out << IsoDateText(date);
}

}  // namespace tarvola
