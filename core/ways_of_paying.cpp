// The ways of paying: building, ordering and naming them, and the IC card's points.
#include "core/ways_of_paying.h"

#include <algorithm>

namespace tarvola {

WayOfPaying TicketWay(std::int64_t fare) {
  return {PaymentKind::Ticket, fare, 0, 0, std::nullopt};
}

WayOfPaying IcCardWay(std::int64_t fare, std::optional<RidePoints> points) {
  return {PaymentKind::IcCard, fare, 0, 0, points};
}

WayOfPaying CouponBookWay(int tickets, std::int64_t price, int months) {
  return {PaymentKind::CouponBook, price, tickets, months, std::nullopt};
}

WayOfPaying PassWay(int months, std::int64_t price) {
  return {PaymentKind::Pass, price, 0, months, std::nullopt};
}

void SortWays(WaysOfPaying& ways) {
  // Kinds compare in enum order (ticket, IC card, coupon book, pass), and passes also by months,
  // shorter first. Any other pair of the same kind is equal, so stable_sort keeps their given
  // order, as it does for passes of equal length.
  std::stable_sort(ways.begin(), ways.end(), [](const WayOfPaying& a, const WayOfPaying& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.kind == PaymentKind::Pass && a.months < b.months;
  });
}

const WayOfPaying* FindWay(const WaysOfPaying& ways, PaymentKind kind, int months) {
  const auto found = std::find_if(ways.begin(), ways.end(), [&](const WayOfPaying& way) {
    // Months only matter for passes; for any other kind the first entry of that kind matches
    // whatever `months` is.
    return way.kind == kind && (kind != PaymentKind::Pass || way.months == months);
  });
  return found != ways.end() ? &*found : nullptr;
}

std::string WayKey(const WayOfPaying& way) {
  switch (way.kind) {
    case PaymentKind::Ticket:
      return "ticket";
    case PaymentKind::IcCard:
      return "ic";
    case PaymentKind::CouponBook:
      return "coupon";
    case PaymentKind::Pass:
      return "pass" + std::to_string(way.months);
  }
  return {};
}

std::int64_t PointsForRide(const WayOfPaying& icCard, int rideInMonth) {
  if (!icCard.points || rideInMonth < icCard.points->fromRide) return 0;
  // With the default points and a fare of 200: ride 9 returns 0, ride 10 returns 200 * 100 / 100 =
  // 200, and ride 11 returns 200 * 10 / 100 = 20, the division rounding down.
  const int percent = rideInMonth == icCard.points->fromRide ? icCard.points->atPercent
                                                             : icCard.points->afterPercent;
  return icCard.price * percent / 100;
}

std::int64_t IcMonthCost(const WayOfPaying& icCard, int rides) {
  std::int64_t cost = icCard.price * rides;
  if (!icCard.points || rides < icCard.points->fromRide) return cost;
  // Fare 200 and 12 rides with the default points: 2400 - 200 - 20 * 2 = 2160. One ride earns the
  // at-percent and each ride after it the after-percent.
  cost -= PointsForRide(icCard, icCard.points->fromRide);
  cost -= PointsForRide(icCard, icCard.points->fromRide + 1) * (rides - icCard.points->fromRide);
  return cost;
}

}  // namespace tarvola
