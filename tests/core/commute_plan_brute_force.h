// The commute plan by trying every choice, for short periods: on each commute day any pass sold
// may be bought (also while one is still valid), and each ride not on a pass is paid by ticket, by
// IC card, by a coupon held, or by a coupon of a book bought then (when none is held). The commute
// days, the validity ends and the points are worked out here on their own, from the rules as the
// plan states them, not with the optimiser's helpers. Passes are bought on commute days only: one
// bought on another day ends no later than one bought on the next commute day.
#pragma once

#include "core/commute_plan.h"
#include "core/japanese_holidays.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace tarvola::testing {

struct BruteForcePlan {
  std::int64_t total = 0;
  int purchases = 0;
};

class BruteForcePlanner {
 public:
  explicit BruteForcePlanner(const CommutePlanInputs& in) : in_(in) {
    for (CivilDate day = in.first; day <= in.last; day = NextDay(day)) {
      if (IsCommuteDay(day)) days_.push_back(day);
    }
    for (const WayOfPaying& way : in.ways) {
      switch (way.kind) {
        case PaymentKind::Ticket:
          ticket_ = way;
          break;
        case PaymentKind::IcCard:
          ic_ = way;
          break;
        case PaymentKind::CouponBook:
          book_ = way;
          break;
        case PaymentKind::Pass:
          passes_.push_back(way);
          break;
      }
    }
  }

  const std::vector<CivilDate>& Days() const { return days_; }

  BruteForcePlan Cheapest() {
    best_.reset();
    Explore(0, 0, Holding{});
    return *best_;
  }

 private:
  struct Holding {
    std::optional<CivilDate> passUntil;
    int tickets = 0;
    std::optional<CivilDate> ticketsUntil;  // none: no end
    std::map<int, int> icRidesByMonth;
    std::int64_t cost = 0;
    int purchases = 0;
  };

  static CivilDate NextDay(CivilDate day) {
    if (++day.day > DaysInMonth(day.year, day.month)) {
      day.day = 1;
      if (++day.month > 12) {
        day.month = 1;
        ++day.year;
      }
    }
    return day;
  }

  // The same day number `months` later, less a day; the month's last day where it has no such day.
  static CivilDate LastValidDay(const CivilDate& start, int months) {
    CivilDate same = start;
    same.month += months;
    while (same.month > 12) {
      same.month -= 12;
      ++same.year;
    }
    if (same.day > DaysInMonth(same.year, same.month)) {
      same.day = DaysInMonth(same.year, same.month);
      return same;
    }
    if (--same.day == 0) {
      if (--same.month == 0) {
        same.month = 12;
        --same.year;
      }
      same.day = DaysInMonth(same.year, same.month);
    }
    return same;
  }

  bool IsCommuteDay(const CivilDate& day) const {
    const auto listed = [&](const std::vector<CivilDate>& dates) {
      return std::find(dates.begin(), dates.end(), day) != dates.end();
    };
    if (listed(in_.extraDays)) return true;
    if ((in_.weekdays & WeekdayBit(WeekdayOf(day))) == 0 || listed(in_.daysOff)) return false;
    if (!in_.holidaysOff) return true;
    const std::vector<Holiday> holidays = JapaneseHolidays(day.year);
    return std::none_of(holidays.begin(), holidays.end(),
                        [&](const Holiday& holiday) { return holiday.date == day; });
  }

  void Finish(const Holding& holding) {
    if (!best_ ||
        std::tie(holding.cost, holding.purchases) < std::tie(best_->total, best_->purchases)) {
      best_ = BruteForcePlan{holding.cost, holding.purchases};
    }
  }

  // Every choice for ride `ride` of commute day `day` on.
  void Explore(std::size_t day, int ride, const Holding& holding) {
    if (day == days_.size()) {
      Finish(holding);
      return;
    }
    const CivilDate& date = days_[day];
    if (ride == 0) {
      for (const WayOfPaying& pass : passes_) {
        Holding bought = holding;
        const CivilDate until = LastValidDay(date, pass.months);
        if (!bought.passUntil || *bought.passUntil < until) bought.passUntil = until;
        bought.cost += pass.price;
        ++bought.purchases;
        ExploreRide(day, 0, bought);
      }
    }
    ExploreRide(day, ride, holding);
  }

  void ExploreRide(std::size_t day, int ride, Holding holding) {
    const CivilDate& date = days_[day];
    const std::size_t nextDay = ride + 1 == in_.ridesPerDay ? day + 1 : day;
    const int nextRide = ride + 1 == in_.ridesPerDay ? 0 : ride + 1;
    if (holding.passUntil && date <= *holding.passUntil) {
      Explore(nextDay, nextRide, holding);
      return;
    }
    if (holding.ticketsUntil && date > *holding.ticketsUntil) holding.tickets = 0;
    if (ticket_) {
      Holding next = holding;
      next.cost += ticket_->price;
      Explore(nextDay, nextRide, next);
    }
    if (ic_) {
      Holding next = holding;
      const int nth = ++next.icRidesByMonth[date.year * 12 + date.month];
      int percent = 0;
      if (ic_->points && nth == ic_->points->fromRide) percent = ic_->points->atPercent;
      if (ic_->points && nth > ic_->points->fromRide) percent = ic_->points->afterPercent;
      next.cost += ic_->price - ic_->price * percent / 100;
      Explore(nextDay, nextRide, next);
    }
    if (holding.tickets > 0) {
      Holding next = holding;
      --next.tickets;
      Explore(nextDay, nextRide, next);
    } else if (book_) {
      Holding next = holding;
      next.tickets = book_->tickets - 1;
      next.ticketsUntil.reset();
      if (book_->months > 0) next.ticketsUntil = LastValidDay(date, book_->months);
      next.cost += book_->price;
      ++next.purchases;
      Explore(nextDay, nextRide, next);
    }
  }

  const CommutePlanInputs& in_;
  std::vector<CivilDate> days_;
  std::optional<WayOfPaying> ticket_;
  std::optional<WayOfPaying> ic_;
  std::optional<WayOfPaying> book_;
  std::vector<WayOfPaying> passes_;
  std::optional<BruteForcePlan> best_;
};

}  // namespace tarvola::testing
