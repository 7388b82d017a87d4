// The commute plan: what to buy, and when, so that every ride of a period of up to two years costs
// the least, with whatever is sold (tickets, an IC card with ride points, coupon books, passes of
// any length) in any mix; beside it each way alone, the plan month by month, and from how many
// commute days a month each pass pays.
#pragma once

#include "core/civil_date.h"
#include "core/ways_of_paying.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvola {

// The limits of the plan's inputs. The input rules (model/plan_inputs.h) refuse anything outside
// them with a message; CalcCommutePlan computes nothing for such inputs.
inline constexpr int kFirstPlanYear = 2000;
inline constexpr int kLastPlanYear = 2099;
inline constexpr int kMaxPlanDays = 731;  // from the first day to the last, both counted
inline constexpr int kMaxRidesPerDay = 4;
inline constexpr std::int64_t kMaxFareYen = 999999;     // a ride by ticket or IC card
inline constexpr std::int64_t kMaxPriceYen = 99999999;  // a coupon book or a pass
inline constexpr int kMaxTicketsPerBook = 99;
inline constexpr int kMaxBookMonths = 12;
inline constexpr int kMaxPassMonths = 12;
inline constexpr int kMaxPointsRide = 99;
inline constexpr std::size_t kMaxListedDates = 731;  // days off, extra days

struct CommutePlanInputs {
  CivilDate first;
  CivilDate last;
  WeekdaySet weekdays = kMondayToFriday;  // the weekdays of commute days
  bool holidaysOff = true;                // national holidays are not commute days
  std::vector<CivilDate> daysOff;         // not commute days, whatever their weekday
  std::vector<CivilDate> extraDays;       // commute days, whatever the other rules say
  int ridesPerDay = 2;
  // What is sold: a ticket, an IC card and a coupon book at most once each, passes of different
  // lengths; nothing twice.
  WaysOfPaying ways;
};

// How the rides of one commute day are paid.
struct PlanDay {
  CivilDate date;
  int passRides = 0;
  int icRides = 0;
  int ticketRides = 0;
  int couponRides = 0;
};

// A pass, bought on its first day, or a coupon book, bought on the day its first ticket is used.
struct PlanPurchase {
  CivilDate date;
  WayOfPaying way;                      // what was bought, at way.price
  std::optional<CivilDate> validUntil;  // its last valid day; none for a book without expiry
};

// One calendar month of a plan.
struct PlanMonth {
  int year = 0;
  int month = 1;
  int commuteDays = 0;
  int rides = 0;
  int passRides = 0;
  int icRides = 0;
  int ticketRides = 0;
  int couponRides = 0;
  std::int64_t icPoints = 0;  // points the month's IC rides earned
  int couponBooks = 0;        // books bought in the month
  std::int64_t paid = 0;      // what was bought in the month, and its rides less their points
};

// One way of buying over the whole period.
struct PlanChoice {
  std::int64_t total = 0;
  std::vector<PlanPurchase> purchases;  // in date order
  std::vector<PlanDay> days;            // every commute day, in order
  std::vector<PlanMonth> months;        // every calendar month the period touches, in order
};

// One way of paying alone over the period: every ride by ticket, every ride by IC card, coupon
// books (with tickets where a new book would not pay), or one kind of pass bought back to back
// (a new one on the first commute day the last one does not cover).
struct WayTotal {
  WayOfPaying way;
  std::int64_t total = 0;
};

// The least number of commute days a month from which a pass costs less than paying every ride
// of as many months by IC card with its points (by ticket without an IC card), and still does for
// every larger number up to 31; none when there is no such number or nothing to compare with.
struct PassBreakEven {
  WayOfPaying pass;
  std::optional<int> daysPerMonth;
};

struct CommutePlanResult {
  CivilDate first;
  CivilDate last;
  int commuteDays = 0;
  int rides = 0;
  // The least total over every ride, using anything sold in any mix; among equal totals the one
  // with the fewest purchases, and always the same one for the same inputs.
  PlanChoice best;
  std::vector<WayTotal> singleWays;      // each way sold, in the order of listing
  std::vector<PassBreakEven> breakEven;  // one per pass sold, shortest first
};

// The plan for `inputs`; nothing when they break the limits above, a date does not exist, a date
// is both off and extra, no weekday is chosen or nothing is sold.
std::optional<CommutePlanResult> CalcCommutePlan(const CommutePlanInputs& inputs);

}  // namespace tarvola
