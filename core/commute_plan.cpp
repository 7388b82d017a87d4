// The commute plan's optimiser: a shortest path over the rides of the period. A node is what a
// rider holds before a ride: the IC rides of the month so far (all counts from the points' first
// ride on are one), the coupon tickets left and the last commute day they may be used on. Each
// ride is paid by ticket, IC card or coupon (buying a book when none is left); at the start of a
// commute day a pass jumps to the first commute day it does not cover. Two rules keep the nodes of
// one ride few, both exact:
//   - of two nodes with the same IC count, one holding no fewer tickets usable no shorter, for no
//     more money (and no more purchases at equal money), leaves the other nothing to gain: it can
//     do all the other does, buying no more books;
//   - a node dearer than the cheapest of its ride by more than its tickets and its IC count could
//     ever save (each ticket at most one ride, the count at most the points of one month's first
//     rides) cannot end cheaper.
// So the work grows with the number of rides times a number of nodes that does not.
#include "core/commute_plan.h"

#include "core/japanese_holidays.h"

#include <algorithm>
#include <tuple>

namespace tarvola {
namespace {

constexpr std::int32_t kNoTicketsHeld = -1;  // the last usable day of no tickets

// ---------------------------------------------------------------------------------------------
// The inputs' limits and the commute days.

bool IsPlanDate(const CivilDate& date) {
  return IsValidDate(date) && date.year >= kFirstPlanYear && date.year <= kLastPlanYear;
}

bool AreListedDatesValid(const std::vector<CivilDate>& dates) {
  return dates.size() <= kMaxListedDates && std::all_of(dates.begin(), dates.end(), IsPlanDate);
}

bool IsWayWithinLimits(const WayOfPaying& way) {
  switch (way.kind) {
    case PaymentKind::Ticket:
      return way.price >= 1 && way.price <= kMaxFareYen;
    case PaymentKind::IcCard:
      return way.price >= 1 && way.price <= kMaxFareYen &&
             (!way.points || (way.points->fromRide >= 1 && way.points->fromRide <= kMaxPointsRide &&
                              way.points->atPercent >= 0 && way.points->atPercent <= 100 &&
                              way.points->afterPercent >= 0 && way.points->afterPercent <= 100));
    case PaymentKind::CouponBook:
      return way.price >= 1 && way.price <= kMaxPriceYen && way.tickets >= 1 &&
             way.tickets <= kMaxTicketsPerBook && way.months >= 0 && way.months <= kMaxBookMonths;
    case PaymentKind::Pass:
      return way.price >= 1 && way.price <= kMaxPriceYen && way.months >= 1 &&
             way.months <= kMaxPassMonths;
  }
  return false;
}

bool AreWaysValid(const WaysOfPaying& ways) {
  if (ways.empty() || !std::all_of(ways.begin(), ways.end(), IsWayWithinLimits)) return false;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    if (FindWay(ways, ways[i].kind, ways[i].months) != &ways[i]) return false;  // sold twice
  }
  return true;
}

bool AreWithinLimits(const CommutePlanInputs& in) {
  if (!IsPlanDate(in.first) || !IsPlanDate(in.last) || in.last < in.first) return false;
  if (DayNumberOf(in.last) - DayNumberOf(in.first) + 1 > kMaxPlanDays) return false;
  if ((in.weekdays & kEveryWeekday) == 0) return false;
  if (in.ridesPerDay < 1 || in.ridesPerDay > kMaxRidesPerDay) return false;
  if (!AreListedDatesValid(in.daysOff) || !AreListedDatesValid(in.extraDays)) return false;
  for (const CivilDate& day : in.daysOff) {
    if (std::find(in.extraDays.begin(), in.extraDays.end(), day) != in.extraDays.end()) {
      return false;
    }
  }
  return AreWaysValid(in.ways);
}

std::vector<std::int32_t> SortedDayNumbers(const std::vector<CivilDate>& dates) {
  std::vector<std::int32_t> numbers;
  numbers.reserve(dates.size());
  for (const CivilDate& date : dates) numbers.push_back(DayNumberOf(date));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool Contains(const std::vector<std::int32_t>& sorted, std::int32_t day) {
  return std::binary_search(sorted.begin(), sorted.end(), day);
}

// The commute days of the period, as day numbers in order.
std::vector<std::int32_t> CommuteDays(const CommutePlanInputs& in) {
  std::vector<CivilDate> holidayDates;
  if (in.holidaysOff) {
    for (int year = in.first.year; year <= in.last.year; ++year) {
      for (const Holiday& holiday : JapaneseHolidays(year)) holidayDates.push_back(holiday.date);
    }
  }
  const std::vector<std::int32_t> holidays = SortedDayNumbers(holidayDates);
  const std::vector<std::int32_t> off = SortedDayNumbers(in.daysOff);
  const std::vector<std::int32_t> extra = SortedDayNumbers(in.extraDays);

  std::vector<std::int32_t> days;
  for (std::int32_t day = DayNumberOf(in.first); day <= DayNumberOf(in.last); ++day) {
    const bool onWeekday = (in.weekdays & WeekdayBit(WeekdayOf(DateOfDayNumber(day)))) != 0;
    const bool regular = onWeekday && !Contains(holidays, day) && !Contains(off, day);
    if (regular || Contains(extra, day)) days.push_back(day);
  }
  return days;
}

int MonthKey(const CivilDate& date) {
  return date.year * 12 + date.month - 1;
}

// ---------------------------------------------------------------------------------------------
// The period as the optimiser sees it.

struct Period {
  std::vector<std::int32_t> days;  // commute days
  std::vector<int> months;         // MonthKey of each
  int ridesPerDay = 1;

  int DayCount() const { return static_cast<int>(days.size()); }
  // The index of the first commute day after `lastDay`, or DayCount().
  int FirstDayAfter(std::int32_t lastDay) const {
    return static_cast<int>(std::upper_bound(days.begin(), days.end(), lastDay) - days.begin());
  }
};

std::int32_t ValidityEndDay(std::int32_t start, int months) {
  return DayNumberOf(ValidityEnd(DateOfDayNumber(start), months));
}

// What the optimiser may use, with what each purchase reaches.
struct Offer {
  const WayOfPaying* ticket = nullptr;
  const WayOfPaying* ic = nullptr;
  const WayOfPaying* book = nullptr;
  std::vector<const WayOfPaying*> passes;
  std::vector<std::int32_t> bookLastDay;      // [commute day]: last commute day its tickets serve
  std::vector<std::vector<int>> passLanding;  // [pass][commute day]: first day not covered
};

Offer MakeOffer(const Period& period, const WaysOfPaying& ways) {
  Offer offer;
  offer.ticket = FindWay(ways, PaymentKind::Ticket);
  offer.ic = FindWay(ways, PaymentKind::IcCard);
  offer.book = FindWay(ways, PaymentKind::CouponBook);
  for (const WayOfPaying& way : ways) {
    if (way.kind == PaymentKind::Pass) offer.passes.push_back(&way);
  }
  if (offer.book) {
    for (const std::int32_t day : period.days) {
      offer.bookLastDay.push_back(
          offer.book->months == 0
              ? period.DayCount() - 1
              : period.FirstDayAfter(ValidityEndDay(day, offer.book->months)) - 1);
    }
  }
  for (const WayOfPaying* pass : offer.passes) {
    std::vector<int> landing;
    landing.reserve(period.days.size());
    for (const std::int32_t day : period.days) {
      landing.push_back(period.FirstDayAfter(ValidityEndDay(day, pass->months)));
    }
    offer.passLanding.push_back(std::move(landing));
  }
  return offer;
}

// ---------------------------------------------------------------------------------------------
// The shortest path.

enum class Step : std::uint8_t { Start, Ticket, Ic, Coupon, BookAndCoupon, Pass };

struct Node {
  std::int64_t cost = 0;
  std::int32_t purchases = 0;
  std::int32_t lastDay = kNoTicketsHeld;  // last commute day the tickets held may be used on
  std::int32_t parent = -1;               // the trace of the node it came from
  std::int32_t layer = 0;                 // the rides paid before it
  std::int16_t icCount = 0;               // IC rides of the month, up to the points' first ride
  std::int16_t tickets = 0;               // coupon tickets held
  Step step = Step::Start;
  std::uint8_t pass = 0;  // which pass, for Step::Pass
};

// How a node was reached, kept for every node of every ride to read the plan back; the rest of a
// node is kept for the nodes of one ride only.
struct Trace {
  std::int32_t parent = -1;
  std::int32_t layer = 0;
  Step step = Step::Start;
  std::uint8_t pass = 0;
};

// The end of the cheapest way: its trace and its money.
struct PathEnd {
  std::int32_t last = -1;
  std::int64_t cost = 0;
};

class PathFinder {
 public:
  PathFinder(const Period& period, const Offer& offer);

  // The cheapest way through every ride; none when the rides cannot be paid.
  std::optional<PathEnd> Run();
  const std::vector<Trace>& Traces() const { return traces_; }

 private:
  void StepFrom(const Node& from, std::int32_t index);
  void AddRideStep(const Node& from, std::int32_t index, Step step, std::int64_t cost,
                   std::int16_t icCount, std::int16_t tickets, std::int32_t lastDay, int bought);
  // Carries what a rider holds from commute day `fromDay` to `toDay`: a new month starts the IC
  // count again, tickets past their last day are lost.
  void MoveToDay(Node& node, int fromDay, int toDay) const;
  // Tickets beyond the rides left to their last day are as good as none.
  void KeepUsableTickets(Node& node) const;
  // Leaves in `nodes` (of one ride) those no other one of them leaves nothing to gain, in the
  // order of IC count, money and purchases.
  void Prune(std::vector<Node>& nodes);
  // The pruned candidates become the nodes of ride `layer`.
  void KeepUndominated(std::int32_t layer);
  // Prunes the nodes waiting at the commute days that passes bought on `day` land on, when many
  // have come since the last time, so that they do not pile up over the length of a pass.
  void PruneArrivalsFrom(int day);

  const Period& period_;
  const Offer& offer_;
  std::int16_t countCap_ = 0;
  // What a node's tickets and IC count can save at most: a ride each, and the points of a month.
  std::optional<std::int64_t> rideBound_;
  std::int64_t countBound_ = 0;
  // A ticket is never dearer than a coupon held (its ride can take the ticket later, or a new
  // book be bought sooner), nor than an IC ride at the same fare or less (which can only add
  // points): tickets pay only where neither holds.
  bool ticketMayPay_ = false;
  std::vector<Trace> traces_;  // of every node kept, in the order kept
  // The nodes of the ride being paid; the first one's trace is traces_[layerBegin_].
  std::vector<Node> layerNodes_;
  std::int32_t layerBegin_ = 0;
  std::vector<Node> candidates_;
  std::vector<std::vector<Node>> arrivals_;  // nodes landing at a commute day after a pass
  std::vector<std::tuple<std::uint64_t, std::uint64_t, std::uint32_t>> order_;
  std::vector<std::pair<std::int16_t, std::int32_t>> kept_;  // tickets, last day, of one count
  std::vector<Node> pruned_;
  std::vector<std::size_t> prunedArrivals_;  // how many were left at each day's last pruning
};

PathFinder::PathFinder(const Period& period, const Offer& offer) : period_(period), offer_(offer) {
  if (offer.ic && offer.ic->points) {
    countCap_ = static_cast<std::int16_t>(offer.ic->points->fromRide);
    countBound_ =
        PointsForRide(*offer.ic, countCap_) + PointsForRide(*offer.ic, countCap_ + 1) * countCap_;
  }
  ticketMayPay_ = offer.ticket && !(offer.ic && offer.ic->price <= offer.ticket->price);
  if (offer.ticket) rideBound_ = offer.ticket->price;
  if (offer.ic) rideBound_ = std::min(rideBound_.value_or(offer.ic->price), offer.ic->price);
}

void PathFinder::MoveToDay(Node& node, int fromDay, int toDay) const {
  if (toDay >= period_.DayCount()) return;
  if (period_.months[static_cast<std::size_t>(fromDay)] !=
      period_.months[static_cast<std::size_t>(toDay)]) {
    node.icCount = 0;
  }
  if (toDay > node.lastDay) node.tickets = 0;
  KeepUsableTickets(node);
}

void PathFinder::KeepUsableTickets(Node& node) const {
  const std::int32_t ridesLeft = (node.lastDay + 1) * period_.ridesPerDay - node.layer;
  if (node.tickets > ridesLeft) node.tickets = static_cast<std::int16_t>(std::max(ridesLeft, 0));
  if (node.tickets == 0) node.lastDay = kNoTicketsHeld;
}

void PathFinder::AddRideStep(const Node& from, std::int32_t index, Step step, std::int64_t cost,
                             std::int16_t icCount, std::int16_t tickets, std::int32_t lastDay,
                             int bought) {
  Node next;
  next.cost = from.cost + cost;
  next.purchases = from.purchases + bought;
  next.icCount = icCount;
  next.tickets = tickets;
  next.lastDay = lastDay;
  next.parent = index;
  next.layer = from.layer + 1;
  next.step = step;
  const int day = from.layer / period_.ridesPerDay;
  if (next.layer % period_.ridesPerDay == 0) {
    MoveToDay(next, day, day + 1);
  } else {
    KeepUsableTickets(next);
  }
  candidates_.push_back(next);
}

void PathFinder::StepFrom(const Node& from, std::int32_t index) {
  const int day = from.layer / period_.ridesPerDay;
  if (from.layer % period_.ridesPerDay == 0) {
    for (std::size_t p = 0; p < offer_.passes.size(); ++p) {
      const int landing = offer_.passLanding[p][static_cast<std::size_t>(day)];
      Node next = from;
      next.cost += offer_.passes[p]->price;
      next.purchases += 1;
      next.parent = index;
      next.layer = landing * period_.ridesPerDay;
      next.step = Step::Pass;
      next.pass = static_cast<std::uint8_t>(p);
      MoveToDay(next, day, landing);
      arrivals_[static_cast<std::size_t>(landing)].push_back(next);
    }
  }
  if (ticketMayPay_ && from.tickets == 0) {
    AddRideStep(from, index, Step::Ticket, offer_.ticket->price, from.icCount, from.tickets,
                from.lastDay, 0);
  }
  if (offer_.ic) {
    const std::int64_t cost = offer_.ic->price - PointsForRide(*offer_.ic, from.icCount + 1);
    const auto count = static_cast<std::int16_t>(std::min<int>(from.icCount + 1, countCap_));
    AddRideStep(from, index, Step::Ic, cost, count, from.tickets, from.lastDay, 0);
  }
  if (from.tickets > 0) {
    AddRideStep(from, index, Step::Coupon, 0, from.icCount,
                static_cast<std::int16_t>(from.tickets - 1), from.lastDay, 0);
  } else if (offer_.book) {
    AddRideStep(from, index, Step::BookAndCoupon, offer_.book->price, from.icCount,
                static_cast<std::int16_t>(offer_.book->tickets - 1),
                offer_.bookLastDay[static_cast<std::size_t>(day)], 1);
  }
}

void PathFinder::Prune(std::vector<Node>& nodes) {
  if (nodes.empty()) return;
  // In order of IC count, money, purchases, then most tickets and latest last day first.
  order_.clear();
  std::int64_t cheapest = nodes.front().cost;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Node& node = nodes[i];
    cheapest = std::min(cheapest, node.cost);
    const auto countAndCost =
        (static_cast<std::uint64_t>(node.icCount) << 56) | static_cast<std::uint64_t>(node.cost);
    const auto rest = (static_cast<std::uint64_t>(node.purchases) << 40) |
                      (static_cast<std::uint64_t>(0xFFFF - node.tickets) << 24) |
                      static_cast<std::uint64_t>(0xFFFFFF - (node.lastDay + 1));
    order_.push_back({countAndCost, rest, static_cast<std::uint32_t>(i)});
  }
  std::sort(order_.begin(), order_.end());

  kept_.clear();
  pruned_.clear();
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Node& node = nodes[std::get<2>(order_[i])];
    if (i > 0 && std::get<0>(order_[i]) >> 56 != std::get<0>(order_[i - 1]) >> 56) kept_.clear();
    if (rideBound_ && node.cost > cheapest + node.tickets * *rideBound_ + countBound_) continue;
    const bool dominated = std::any_of(kept_.begin(), kept_.end(), [&](const auto& better) {
      return better.first >= node.tickets && better.second >= node.lastDay;
    });
    if (dominated) continue;
    kept_.emplace_back(node.tickets, node.lastDay);
    pruned_.push_back(node);
  }
  nodes.swap(pruned_);
}

void PathFinder::KeepUndominated(std::int32_t layer) {
  Prune(candidates_);
  layerBegin_ = static_cast<std::int32_t>(traces_.size());
  layerNodes_.clear();
  for (Node& node : candidates_) {
    node.layer = layer;
    traces_.push_back({node.parent, layer, node.step, node.pass});
    layerNodes_.push_back(node);
  }
  candidates_.clear();
}

void PathFinder::PruneArrivalsFrom(int day) {
  for (const std::vector<int>& landing : offer_.passLanding) {
    const auto at = static_cast<std::size_t>(landing[static_cast<std::size_t>(day)]);
    if (arrivals_[at].size() <= 2 * prunedArrivals_[at] + 64) continue;
    Prune(arrivals_[at]);
    prunedArrivals_[at] = arrivals_[at].size();
  }
}

std::optional<PathEnd> PathFinder::Run() {
  const int dayCount = period_.DayCount();
  const std::int32_t rideCount = dayCount * period_.ridesPerDay;
  arrivals_.assign(static_cast<std::size_t>(dayCount) + 1, {});
  prunedArrivals_.assign(static_cast<std::size_t>(dayCount) + 1, 0);
  traces_.clear();
  candidates_.assign(1, Node{});
  for (std::int32_t layer = 0;; ++layer) {
    if (layer % period_.ridesPerDay == 0) {
      std::vector<Node>& landed = arrivals_[static_cast<std::size_t>(layer / period_.ridesPerDay)];
      candidates_.insert(candidates_.end(), landed.begin(), landed.end());
      landed.clear();
      landed.shrink_to_fit();
    }
    KeepUndominated(layer);
    if (layer == rideCount) break;
    for (std::size_t i = 0; i < layerNodes_.size(); ++i) {
      StepFrom(layerNodes_[i], layerBegin_ + static_cast<std::int32_t>(i));
    }
    if (layer % period_.ridesPerDay == 0) PruneArrivalsFrom(layer / period_.ridesPerDay);
  }
  std::optional<PathEnd> best;
  std::int32_t bestPurchases = 0;
  for (std::size_t i = 0; i < layerNodes_.size(); ++i) {
    const Node& node = layerNodes_[i];
    if (!best || std::tie(node.cost, node.purchases) < std::tie(best->cost, bestPurchases)) {
      best = PathEnd{layerBegin_ + static_cast<std::int32_t>(i), node.cost};
      bestPurchases = node.purchases;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// The plan read back from the path, and its months.

PlanChoice EmptyChoice(const CommutePlanInputs& in, const Period& period) {
  PlanChoice choice;
  for (const std::int32_t day : period.days) choice.days.push_back({DateOfDayNumber(day)});
  for (int key = MonthKey(in.first); key <= MonthKey(in.last); ++key) {
    PlanMonth month;
    month.year = key / 12;
    month.month = key % 12 + 1;
    choice.months.push_back(month);
  }
  return choice;
}

PlanPurchase Purchase(std::int32_t day, const WayOfPaying& way) {
  PlanPurchase purchase{DateOfDayNumber(day), way, std::nullopt};
  if (way.months > 0) purchase.validUntil = ValidityEnd(purchase.date, way.months);
  return purchase;
}

PlanChoice ReadPath(const CommutePlanInputs& in, const Period& period, const Offer& offer,
                    const std::vector<Trace>& traces, const PathEnd& end) {
  PlanChoice choice = EmptyChoice(in, period);
  choice.total = end.cost;
  for (std::int32_t at = end.last; traces[static_cast<std::size_t>(at)].parent >= 0;) {
    const Trace& node = traces[static_cast<std::size_t>(at)];
    const Trace& parent = traces[static_cast<std::size_t>(node.parent)];
    const int day = parent.layer / period.ridesPerDay;
    PlanDay& planDay = choice.days[static_cast<std::size_t>(day)];
    const std::int32_t dayNumber = period.days[static_cast<std::size_t>(day)];
    switch (node.step) {
      case Step::Ticket:
        ++planDay.ticketRides;
        break;
      case Step::Ic:
        ++planDay.icRides;
        break;
      case Step::BookAndCoupon:
        choice.purchases.push_back(Purchase(dayNumber, *offer.book));
        ++planDay.couponRides;
        break;
      case Step::Coupon:
        ++planDay.couponRides;
        break;
      case Step::Pass:
        choice.purchases.push_back(Purchase(dayNumber, *offer.passes[node.pass]));
        for (int covered = day; covered < node.layer / period.ridesPerDay; ++covered) {
          choice.days[static_cast<std::size_t>(covered)].passRides = period.ridesPerDay;
        }
        break;
      case Step::Start:
        break;
    }
    at = node.parent;
  }
  std::reverse(choice.purchases.begin(), choice.purchases.end());
  return choice;
}

PlanMonth& MonthOf(PlanChoice& choice, const CivilDate& date) {
  const int first = choice.months.front().year * 12 + choice.months.front().month - 1;
  return choice.months[static_cast<std::size_t>(MonthKey(date) - first)];
}

// Fills in the month table from the days and purchases of `choice`.
void CountMonths(const Offer& offer, int ridesPerDay, PlanChoice& choice) {
  for (const PlanDay& day : choice.days) {
    PlanMonth& month = MonthOf(choice, day.date);
    ++month.commuteDays;
    month.rides += ridesPerDay;
    month.passRides += day.passRides;
    month.icRides += day.icRides;
    month.ticketRides += day.ticketRides;
    month.couponRides += day.couponRides;
  }
  for (const PlanPurchase& purchase : choice.purchases) {
    PlanMonth& month = MonthOf(choice, purchase.date);
    month.paid += purchase.way.price;
    if (purchase.way.kind == PaymentKind::CouponBook) ++month.couponBooks;
  }
  for (PlanMonth& month : choice.months) {
    if (offer.ic) {
      const std::int64_t icCost = IcMonthCost(*offer.ic, month.icRides);
      month.icPoints = offer.ic->price * month.icRides - icCost;
      month.paid += icCost;
    }
    if (offer.ticket) month.paid += offer.ticket->price * month.ticketRides;
  }
}

std::optional<PlanChoice> CheapestChoice(const CommutePlanInputs& in, const Period& period,
                                         const WaysOfPaying& ways) {
  const Offer offer = MakeOffer(period, ways);
  PathFinder finder(period, offer);
  const std::optional<PathEnd> end = finder.Run();
  if (!end) return std::nullopt;
  PlanChoice choice = ReadPath(in, period, offer, finder.Traces(), *end);
  CountMonths(offer, period.ridesPerDay, choice);
  return choice;
}

// ---------------------------------------------------------------------------------------------
// Each way alone, and the passes' break-even days.

std::int64_t PassesBackToBack(const Period& period, const WayOfPaying& pass) {
  std::int64_t bought = 0;
  for (int day = 0; day < period.DayCount();) {
    ++bought;
    day = period.FirstDayAfter(
        ValidityEndDay(period.days[static_cast<std::size_t>(day)], pass.months));
  }
  return bought * pass.price;
}

std::int64_t IcOnly(const Period& period, const WayOfPaying& ic) {
  std::int64_t total = 0;
  for (std::size_t day = 0; day < period.days.size();) {
    std::size_t end = day;
    while (end < period.days.size() && period.months[end] == period.months[day]) ++end;
    total += IcMonthCost(ic, static_cast<int>(end - day) * period.ridesPerDay);
    day = end;
  }
  return total;
}

std::optional<std::int64_t> SingleWayTotal(const CommutePlanInputs& in, const Period& period,
                                           const WaysOfPaying& ways, const WayOfPaying& way) {
  const std::int64_t rides = static_cast<std::int64_t>(period.days.size()) * period.ridesPerDay;
  switch (way.kind) {
    case PaymentKind::Ticket:
      return way.price * rides;
    case PaymentKind::IcCard:
      return IcOnly(period, way);
    case PaymentKind::Pass:
      return PassesBackToBack(period, way);
    case PaymentKind::CouponBook: {
      WaysOfPaying booksAndTickets = {way};
      if (const WayOfPaying* ticket = FindWay(ways, PaymentKind::Ticket)) {
        booksAndTickets.push_back(*ticket);
      }
      const std::optional<PlanChoice> choice = CheapestChoice(in, period, booksAndTickets);
      if (!choice) return std::nullopt;
      return choice->total;
    }
  }
  return std::nullopt;
}

std::optional<int> BreakEvenDays(const WaysOfPaying& ways, int ridesPerDay,
                                 const WayOfPaying& pass) {
  const WayOfPaying* ic = FindWay(ways, PaymentKind::IcCard);
  const WayOfPaying* ticket = FindWay(ways, PaymentKind::Ticket);
  if (!ic && !ticket) return std::nullopt;
  std::optional<int> from;
  for (int days = 31; days >= 1; --days) {
    const int rides = days * ridesPerDay;
    const std::int64_t month = ic ? IcMonthCost(*ic, rides) : ticket->price * rides;
    if (pass.price >= month * pass.months) break;
    from = days;
  }
  return from;
}

}  // namespace

std::optional<CommutePlanResult> CalcCommutePlan(const CommutePlanInputs& in) {
  if (!AreWithinLimits(in)) return std::nullopt;
  Period period;
  period.days = CommuteDays(in);
  period.ridesPerDay = in.ridesPerDay;
  for (const std::int32_t day : period.days)
    period.months.push_back(MonthKey(DateOfDayNumber(day)));

  WaysOfPaying ways = in.ways;
  SortWays(ways);
  std::optional<PlanChoice> best = CheapestChoice(in, period, ways);
  if (!best) return std::nullopt;

  CommutePlanResult result;
  result.first = in.first;
  result.last = in.last;
  result.commuteDays = period.DayCount();
  result.rides = period.DayCount() * in.ridesPerDay;
  result.best = std::move(*best);
  for (const WayOfPaying& way : ways) {
    if (const std::optional<std::int64_t> total = SingleWayTotal(in, period, ways, way)) {
      result.singleWays.push_back({way, *total});
    }
    if (way.kind == PaymentKind::Pass) {
      result.breakEven.push_back({way, BreakEvenDays(ways, in.ridesPerDay, way)});
    }
  }
  return result;
}

}  // namespace tarvola
