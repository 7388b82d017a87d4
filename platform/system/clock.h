// The local wall clock, behind an interface so that tests can fix the time.
#pragma once

#include "core/timestamp.h"

namespace tarvola {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The system's local time (time zone and daylight saving as the system sets them).
class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
};

}  // namespace tarvola
