// The break-even figures of one route as Japanese sentences in the style of the window's.
#pragma once

#include "core/break_even.h"

#include <string>
#include <vector>

namespace tarvola {

// One sentence per line, in this order: a notice when there is no trip kind (then nothing else)
// or no pass price; the ranges of trip counts with their cheapest way ("往復 5回から 23回までは、
// 回数券がいちばん安くなります。"), ties naming every way that shares the lowest total; then when
// the pass beats the coupon books, when it beats ordinary tickets and when the coupon books beat
// ordinary tickets for good ("定期券は 往復 24回以上で回数券よりお得です。").
std::vector<std::string> BreakEvenSentences(const BreakEven& breakEven);

// The name of one way of paying, as the sentences and the chart write it: "毎回の切符",
// "回数券" or "定期券".
std::string_view PaymentWayName(PaymentKind way);

}  // namespace tarvola
