// Test double of the clock: a moment that the test sets and moves.
#pragma once

#include "platform/system/clock.h"

namespace tarvola {

class FakeClock : public Clock {
 public:
  // 2008/03/05(水) 09:07:00 until the test sets another moment.
  LocalDateTime Now() const override { return now_; }
  void Set(const LocalDateTime& now) { now_ = now; }

 private:
  LocalDateTime now_{2008, 3, 5, 9, 7, 0};
};

}  // namespace tarvola
