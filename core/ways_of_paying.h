// The ways of paying for rides, as one list: the ordinary ticket, the IC card with its ride points,
// coupon books and commuter passes of any length. The commute plan takes what is sold as such a
// list; a new kind of pass is one more entry, not one more field.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tarvola {

enum class PaymentKind : std::uint8_t {
  Ticket,      // a paper ticket for each ride at the ticket fare
  IcCard,      // each ride at the IC fare, less the points it earns
  CouponBook,  // a book of tickets bought at once, valid for some months
  Pass,        // every ride for some months from its start day
};

// A set of kinds of payment, such as the ways that tie for the cheapest in the comparison.
class PaymentKinds {
 public:
  constexpr PaymentKinds() = default;
  constexpr PaymentKinds(std::initializer_list<PaymentKind> kinds) {
    for (const PaymentKind kind : kinds) Add(kind);
  }
  constexpr void Add(PaymentKind kind) { bits_ |= Bit(kind); }
  constexpr bool Contains(PaymentKind kind) const { return (bits_ & Bit(kind)) != 0; }
  friend constexpr bool operator==(PaymentKinds, PaymentKinds) = default;

 private:
  static constexpr unsigned Bit(PaymentKind kind) { return 1U << static_cast<unsigned>(kind); }
  unsigned bits_ = 0;
};

// The points an IC card gives back: the `fromRide`-th IC ride of a calendar month returns
// `atPercent` % of the IC fare, every later IC ride of that month `afterPercent` %, each rounded
// down to whole yen (1 point = 1 yen).
struct RidePoints {
  int fromRide = 10;
  int atPercent = 100;
  int afterPercent = 10;
  friend bool operator==(const RidePoints&, const RidePoints&) = default;
};

struct WayOfPaying {
  PaymentKind kind = PaymentKind::Ticket;
  std::int64_t price = 0;  // yen: one ride (ticket, IC card), one book, one pass
  int tickets = 0;         // coupon book: the rides it holds
  int months = 0;          // coupon book, pass: validity from the day bought (book: 0 = no end)
  std::optional<RidePoints> points;  // IC card: the ride points, if it gives any
  friend bool operator==(const WayOfPaying&, const WayOfPaying&) = default;
};

// What is sold, one entry per way; the order is the order of listing (TicketWay, IcCardWay,
// CouponBookWay, then passes by length, as SortWays leaves it).
using WaysOfPaying = std::vector<WayOfPaying>;

WayOfPaying TicketWay(std::int64_t fare);
WayOfPaying IcCardWay(std::int64_t fare, std::optional<RidePoints> points);
WayOfPaying CouponBookWay(int tickets, std::int64_t price, int months);
WayOfPaying PassWay(int months, std::int64_t price);

// Puts the ways in the order of listing: ticket, IC card, coupon book, passes from the shortest.
void SortWays(WaysOfPaying& ways);

// The first way of `kind` in `ways` (of `months` months for a pass), or nullptr when none is sold.
const WayOfPaying* FindWay(const WaysOfPaying& ways, PaymentKind kind, int months = 0);

// The key that names a way in the companion's JSON: "ticket", "ic", "coupon", "pass1", "pass3".
std::string WayKey(const WayOfPaying& way);

// The yen an IC ride returns as points when it is the `rideInMonth`-th IC ride of its calendar
// month (from 1); 0 without points.
std::int64_t PointsForRide(const WayOfPaying& icCard, int rideInMonth);

// What `rides` IC rides in one calendar month cost, less their points.
std::int64_t IcMonthCost(const WayOfPaying& icCard, int rides);

}  // namespace tarvola
