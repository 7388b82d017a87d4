// The commute plan's inputs as the plan window's controls and the companion's options hold them,
// and their rules: each input read from its text by its name (the option's name without "--",
// also the key a settings file may keep it under), the rules across inputs, the start values taken
// from the main window, and the list of ways of paying the plan computes with.
#pragma once

#include "core/civil_date.h"
#include "core/commute_plan.h"
#include "core/comparison.h"
#include "core/ways_of_paying.h"
#include "platform/system/failure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

struct PlanInputs {
  CivilDate first;
  CivilDate last;
  WeekdaySet weekdays = kMondayToFriday;
  bool holidaysOff = true;  // national holidays are not commute days
  std::vector<CivilDate> daysOff;
  std::vector<CivilDate> extraDays;
  int ridesPerDay = 2;
  std::optional<std::int64_t> icFare;      // none: no IC card
  std::optional<RidePoints> points;        // none: the card gives no points
  std::optional<std::int64_t> ticketFare;  // none: no paper tickets
  std::optional<int> ticketsPerBook;       // none: no coupon books
  // The book's price, in fares of the ticket fare or as an amount; one of the two with a book.
  std::optional<int> faresPerBook;
  std::optional<std::int64_t> bookPrice;
  int bookMonths = 3;  // validity of a book, 0 = no end
  std::optional<std::int64_t> pass1Month;
  std::optional<std::int64_t> pass3Months;
  std::optional<std::int64_t> pass6Months;
};

// One input of the plan: its name, and its lines in the companion's help.
struct PlanInputRow {
  std::string_view name;         // with "--" before it, the companion's option
  std::string_view helpValue;    // what the value looks like
  std::string_view helpText;     // what it is and the values it takes
  std::string_view helpDefault;  // what it is when not given ("none": that way is not sold)
};

// In the order the plan window, the settings file and the companion's help list them.
inline constexpr auto kPlanInputRows = std::to_array<PlanInputRow>({
    {"first", "DATE", "first day", "the 1st of next month"},
    {"last", "DATE", "last day, at most 731 days from the first", "six months on"},
    {"weekdays", "mon,tue,...", "commute weekdays of mon tue wed thu fri sat sun",
     "mon,tue,wed,thu,fri"},
    {"holidays", "on|off", "on: national holidays are days off; off: days like others", "on"},
    {"off", "DATE,...", "days off, whatever their weekday", "none"},
    {"extra", "DATE,...", "commute days, whatever the rules say", "none"},
    {"rides-per-day", "N", "rides a commute day, 1 to 4", "2"},
    {"ic-fare", "YEN", "IC card fare, 1 to 999999", "none"},
    {"points", "K:A:B",
     "the K-th IC ride of a calendar month returns A % of the IC fare as points, every later one "
     "B %, each rounded down; K 1 to 99, A and B 0 to 100: 10:100:10, 10:0:15",
     "none"},
    {"ticket-fare", "YEN", "paper ticket fare, 1 to 999999", "none"},
    {"tickets-per-book", "N",
     "coupon books of N tickets, 1 to 99, priced by --fares-per-book or --book-price", "none"},
    {"fares-per-book", "N", "a coupon book's price in ticket fares, no more than its tickets",
     "none"},
    {"book-price", "YEN", "a coupon book's price, 1 to 99999999", "none"},
    {"book-months", "N", "a book's validity in months, 0 (no end) to 12", "3"},
    {"pass-1m", "YEN", "1-month pass price, 1 to 99999999", "none"},
    {"pass-3m", "YEN", "3-month pass price, 1 to 99999999", "none"},
    {"pass-6m", "YEN", "6-month pass price, 1 to 99999999", "none"},
});

inline constexpr auto kPlanInputNames = [] {
  std::array<std::string_view, kPlanInputRows.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kPlanInputRows[i].name;
  return names;
}();

bool IsPlanInputName(std::string_view name);

// Sets the input called `name` from `value`:
//   first, last: a date YYYY-MM-DD from 2000-01-01 to 2099-12-31;
//   weekdays: a list like "mon,tue,wed" (mon, tue, wed, thu, fri, sat, sun), one at least;
//   holidays: on (national holidays are days off) or off (they are days like any other);
//   off, extra: dates YYYY-MM-DD separated by commas, or empty for none;
//   rides-per-day: 1 to 4;
//   ic-fare, ticket-fare: 1 to 999999 yen, or empty for none;
//   points: K:A:B (K 1 to 99; A, B 0 to 100), or empty or "none" for none;
//   tickets-per-book, fares-per-book: 1 to 99, or empty for none; book-price: 1 to 99999999 yen
//   or empty; book-months: 0 to 12; pass-1m, pass-3m, pass-6m: 1 to 99999999 yen or empty.
// Refuses an unknown name or a value outside these, saying so with the name first ("rides-per-day
// must be a whole number from 1 to 4, not "5""); the inputs are then unchanged.
std::optional<Refusal> SetPlanInput(std::string_view name, std::string_view value,
                                    PlanInputs& inputs);

// The input called `name` as text that SetPlanInput reads back to the same value ("" for none).
std::string PlanInputText(std::string_view name, const PlanInputs& inputs);

// The rules across inputs: first no later than last, at most 731 days from one to the other; no
// date both off and extra; a coupon book priced in exactly one way, in fares no more than its
// tickets and only with a ticket fare; something sold. Each input is named in the message with
// `namePrefix` before it ("--" in the companion).
std::optional<Refusal> CheckPlanInputs(const PlanInputs& inputs, std::string_view namePrefix);

// The plan's inputs with what is sold as a list (call after CheckPlanInputs accepted them).
CommutePlanInputs CommutePlanInputsOf(const PlanInputs& inputs);

// The period the plan starts with: from the 1st of the month after `today`, for six months (to
// the day before the same day six months later).
CivilDate DefaultPlanFirst(const CivilDate& today);
CivilDate DefaultPlanLast(const CivilDate& first);

// The start values of the plan window: from the 1st of the month after `today` for six months,
// Monday to Friday, national holidays off, two rides a day for round trips and one for one-way,
// the main window's fare as IC and ticket fare, its coupon book valid 3 months, and its pass price
// as the 1-month pass. A main-window value the plan cannot take is left empty.
PlanInputs PlanInputsFromComparison(const ComparisonInputs& comparison, const CivilDate& today);

}  // namespace tarvola
