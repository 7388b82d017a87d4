// Reading the plan's inputs by name, writing them back, and the rules across them.
#include "model/plan_inputs.h"

#include "core/quoted_text.h"
#include "core/text_reading.h"

#include <algorithm>
#include <cmath>

namespace tarvola {
namespace {

// A word's index in this array is what both ReadWeekdays and WeekdaysText cast to Weekday, so
// reading and writing agree.
constexpr std::array<std::string_view, 7> kWeekdayWords = {"mon", "tue", "wed", "thu",
                                                           "fri", "sat", "sun"};

// Copies the name into a std::string so that refusal messages can be built by concatenation.
std::string Name(std::string_view name) {
  return std::string(name);
}

// Only spaces are trimmed, and empty items are kept. For example, "a,,b" gives "a", "", "b"; ""
// gives one empty item; and a trailing comma gives an empty last item.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> items;
  for (std::size_t from = 0;;) {
    const std::size_t comma = text.find(',', from);
    std::string_view item =
        text.substr(from, comma == std::string_view::npos ? text.npos : comma - from);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    items.push_back(item);
    if (comma == std::string_view::npos) return items;
    from = comma + 1;
  }
}

// A whole number from `low` to `high`.
std::optional<Refusal> ReadNumber(std::string_view name, std::string_view text, std::int64_t low,
                                  std::int64_t high, std::int64_t& target) {
  // The refusal names the input, both limits and the quoted text. The target is written only on
  // success.
  const std::optional<std::int32_t> value = ParseInteger(text, IntegerForms::DecimalOnly);
  if (!value || *value < low || *value > high) {
    return Refusal{Name(name) + " must be a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", not " + Quoted(text)};
  }
  target = *value;
  return std::nullopt;
}

template <typename Number>
std::optional<Refusal> ReadCount(std::string_view name, std::string_view text, std::int64_t low,
                                 std::int64_t high, Number& target) {
  std::int64_t value = 0;
  // The value goes through 64 bits and is then narrowed to the field's type. On refusal the target
  // is left unchanged.
  if (std::optional<Refusal> refusal = ReadNumber(name, text, low, high, value)) return refusal;
  target = static_cast<Number>(value);
  return std::nullopt;
}

// Empty for none, or a whole number from `low` to `high`.
template <typename Number>
std::optional<Refusal> ReadOptional(std::string_view name, std::string_view text, std::int64_t low,
                                    std::int64_t high, std::optional<Number>& target) {
  // An empty text clears the field rather than being refused.
  if (text.empty()) {
    target.reset();
    return std::nullopt;
  }
  std::int64_t value = 0;
  // ReadNumber's refusal is dropped in favour of a message that also offers "empty" as a value.
  if (ReadNumber(name, text, low, high, value)) {
    return Refusal{Name(name) + " must be empty or a whole number from " + std::to_string(low) +
                   " to " + std::to_string(high) + ", not " + Quoted(text)};
  }
  target = static_cast<Number>(value);
  return std::nullopt;
}

std::optional<CivilDate> PlanDate(std::string_view text) {
  const std::optional<CivilDate> date = ParseIsoDate(text);
  // The date must be a valid ISO date, and its year must also fall within the plan's year range.
  if (!date || date->year < kFirstPlanYear || date->year > kLastPlanYear) return std::nullopt;
  return date;
}

std::string DateRange() {
  return "a date YYYY-MM-DD from " + std::to_string(kFirstPlanYear) + "-01-01 to " +
         std::to_string(kLastPlanYear) + "-12-31";
}

std::optional<Refusal> ReadDate(std::string_view name, std::string_view text, CivilDate& target) {
  const std::optional<CivilDate> date = PlanDate(text);
  if (!date) return Refusal{Name(name) + " must be " + DateRange() + ", not " + Quoted(text)};
  target = *date;
  return std::nullopt;
}

std::optional<Refusal> ReadDates(std::string_view name, std::string_view text,
                                 std::vector<CivilDate>& target) {
  std::vector<CivilDate> dates;
  // An empty text means no dates. Without this guard, the single empty item from SplitAtCommas
  // would be refused as a bad date.
  if (!text.empty()) {
    for (const std::string_view item : SplitAtCommas(text)) {
      const std::optional<CivilDate> date = PlanDate(item);
      // One bad item refuses the whole list, and the message quotes the whole text. Order and
      // duplicates are kept.
      if (!date) {
        return Refusal{Name(name) + " must list dates separated by commas, each " + DateRange() +
                       ", not " + Quoted(text)};
      }
      dates.push_back(*date);
    }
  }
  if (dates.size() > kMaxListedDates) {
    return Refusal{Name(name) + " may list " + std::to_string(kMaxListedDates) +
                   " dates at most, not " + std::to_string(dates.size())};
  }
  // The target is replaced only after every item and the count have passed.
  target = std::move(dates);
  return std::nullopt;
}

std::optional<Refusal> ReadWeekdays(std::string_view name, std::string_view text,
                                    WeekdaySet& target) {
  WeekdaySet weekdays = 0;
  // An empty text splits into one empty item, which matches no word, so at least one day is
  // required. Repeats such as "mon,mon" just set the same bit again.
  for (const std::string_view item : SplitAtCommas(text)) {
    const auto word = std::find(kWeekdayWords.begin(), kWeekdayWords.end(), item);
    if (word == kWeekdayWords.end()) {
      return Refusal{Name(name) +
                     " must list one day at least of mon, tue, wed, thu, fri, sat and sun, "
                     "separated by commas, not " +
                     Quoted(text)};
    }
    weekdays |= WeekdayBit(static_cast<Weekday>(word - kWeekdayWords.begin()));
  }
  target = weekdays;
  return std::nullopt;
}

std::optional<Refusal> ReadPoints(std::string_view name, std::string_view text,
                                  std::optional<RidePoints>& target) {
  if (text.empty() || text == "none") {
    target.reset();
    return std::nullopt;
  }
  // Unlike SplitAtCommas, this split trims nothing and keeps empty parts.
  const std::vector<std::string_view> parts = [&] {
    std::vector<std::string_view> split;
    for (std::size_t from = 0;;) {
      const std::size_t colon = text.find(':', from);
      split.push_back(text.substr(from, colon == text.npos ? text.npos : colon - from));
      if (colon == text.npos) return split;
      from = colon + 1;
    }
  }();
  const auto whole = [](std::string_view part, int low, int high) -> std::optional<int> {
    const std::optional<std::int32_t> value = ParseInteger(part, IntegerForms::DecimalOnly);
    // Empty parts and parts with a leading space are refused as well. For example, "3:0:10" reads
    // as from ride 3, 0 % at it and 10 % after it.
    if (!value || *value < low || *value > high || part.empty() || part.front() == ' ') {
      return std::nullopt;
    }
    return *value;
  };
  std::optional<int> from, at, after;
  // Only exactly three parts are read. "3:0" and "3:0:10:5" leave the values unset and are
  // refused.
  if (parts.size() == 3) {
    from = whole(parts[0], 1, kMaxPointsRide);
    at = whole(parts[1], 0, 100);
    after = whole(parts[2], 0, 100);
  }
  if (!from || !at || !after) {
    return Refusal{Name(name) +
                   " must be none or K:A:B (the K-th IC ride of a month returns A %, " +
                   "every later one B %; K 1 to " + std::to_string(kMaxPointsRide) +
                   ", A and B 0 to 100), not " + Quoted(text)};
  }
  target = RidePoints{*from, *at, *after};
  return std::nullopt;
}

std::string DatesText(const std::vector<CivilDate>& dates) {
  std::string text;
  for (const CivilDate& date : dates) {
    // Dates are joined by commas without spaces, a form that ReadDates reads back.
    if (!text.empty()) text += ',';
    text += IsoDateText(date);
  }
  return text;
}

std::string WeekdaysText(WeekdaySet weekdays) {
  std::string text;
  // Days are always written Monday to Sunday. For example, "fri,mon" reads and then writes as
  // "mon,fri".
  for (std::size_t day = 0; day < kWeekdayWords.size(); ++day) {
    if ((weekdays & WeekdayBit(static_cast<Weekday>(day))) == 0) continue;
    if (!text.empty()) text += ',';
    text += kWeekdayWords[day];
  }
  return text;
}

std::string PointsText(const std::optional<RidePoints>& points) {
  // None is written as the empty string, which ReadPoints reads back as none.
  if (!points) return {};
  return std::to_string(points->fromRide) + ":" + std::to_string(points->atPercent) + ":" +
         std::to_string(points->afterPercent);
}

template <typename Number>
std::string OptionalText(const std::optional<Number>& value) {
  // None is written as the empty string, which ReadOptional reads back as none.
  return value ? std::to_string(*value) : std::string();
}

// The 1st of the month after `today`.
CivilDate FirstOfNextMonth(const CivilDate& today) {
  // Month 12 rolls over to month 1 of the next year.
  return today.month == 12 ? CivilDate{today.year + 1, 1, 1}
                           : CivilDate{today.year, today.month + 1, 1};
}

// A main-window figure the plan can take: a whole number of yen from 1 to `high`.
std::optional<std::int64_t> Yen(double value, std::int64_t high) {
  // The negated comparison also refuses NaN. Fractions are refused too: 230.5 and 0 both give
  // none.
  if (!(value >= 1) || value > static_cast<double>(high) || value != std::floor(value)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(value);
}

}  // namespace

bool IsPlanInputName(std::string_view name) {
  return std::find(kPlanInputNames.begin(), kPlanInputNames.end(), name) != kPlanInputNames.end();
}

// Each name reads only its own field, and a refused value leaves that field unchanged. Rules that
// span several fields are left to CheckPlanInputs.
std::optional<Refusal> SetPlanInput(std::string_view name, std::string_view value, PlanInputs& in) {
  if (name == "first") return ReadDate(name, value, in.first);
  if (name == "last") return ReadDate(name, value, in.last);
  if (name == "weekdays") return ReadWeekdays(name, value, in.weekdays);
  if (name == "holidays") {
    // Only the exact words "on" and "off" are read.
    if (value != "on" && value != "off") {
      return Refusal{"holidays must be on (national holidays are days off) or off, not " +
                     Quoted(value)};
    }
    in.holidaysOff = value == "on";
    return std::nullopt;
  }
  if (name == "off") return ReadDates(name, value, in.daysOff);
  if (name == "extra") return ReadDates(name, value, in.extraDays);
  if (name == "rides-per-day") return ReadCount(name, value, 1, kMaxRidesPerDay, in.ridesPerDay);
  if (name == "ic-fare") return ReadOptional(name, value, 1, kMaxFareYen, in.icFare);
  if (name == "points") return ReadPoints(name, value, in.points);
  if (name == "ticket-fare") return ReadOptional(name, value, 1, kMaxFareYen, in.ticketFare);
  if (name == "tickets-per-book") {
    return ReadOptional(name, value, 1, kMaxTicketsPerBook, in.ticketsPerBook);
  }
  if (name == "fares-per-book") {
    // Fares per book share the tickets-per-book limit.
    return ReadOptional(name, value, 1, kMaxTicketsPerBook, in.faresPerBook);
  }
  if (name == "book-price") return ReadOptional(name, value, 1, kMaxPriceYen, in.bookPrice);
  if (name == "book-months") return ReadCount(name, value, 0, kMaxBookMonths, in.bookMonths);
  if (name == "pass-1m") return ReadOptional(name, value, 1, kMaxPriceYen, in.pass1Month);
  if (name == "pass-3m") return ReadOptional(name, value, 1, kMaxPriceYen, in.pass3Months);
  if (name == "pass-6m") return ReadOptional(name, value, 1, kMaxPriceYen, in.pass6Months);
  // A name not matched above is refused.
  return Refusal{"unknown input " + Quoted(name)};
}

// Writes each field in the form SetPlanInput reads back. An unknown name gives the empty string.
std::string PlanInputText(std::string_view name, const PlanInputs& in) {
  if (name == "first") return IsoDateText(in.first);
  if (name == "last") return IsoDateText(in.last);
  if (name == "weekdays") return WeekdaysText(in.weekdays);
  if (name == "holidays") return in.holidaysOff ? "on" : "off";
  if (name == "off") return DatesText(in.daysOff);
  if (name == "extra") return DatesText(in.extraDays);
  if (name == "rides-per-day") return std::to_string(in.ridesPerDay);
  if (name == "ic-fare") return OptionalText(in.icFare);
  if (name == "points") return PointsText(in.points);
  if (name == "ticket-fare") return OptionalText(in.ticketFare);
  if (name == "tickets-per-book") return OptionalText(in.ticketsPerBook);
  if (name == "fares-per-book") return OptionalText(in.faresPerBook);
  if (name == "book-price") return OptionalText(in.bookPrice);
  if (name == "book-months") return std::to_string(in.bookMonths);
  if (name == "pass-1m") return OptionalText(in.pass1Month);
  if (name == "pass-3m") return OptionalText(in.pass3Months);
  if (name == "pass-6m") return OptionalText(in.pass6Months);
  return {};
}

std::optional<Refusal> CheckPlanInputs(const PlanInputs& in, std::string_view namePrefix) {
  // namePrefix is put before every input name that the messages mention.
  const auto named = [&](std::string_view name) { return std::string(namePrefix) + Name(name); };
  // The checks run in order, and the first one that fails is the only refusal returned.
  if (in.last < in.first) return Refusal{named("last") + " must not be before " + named("first")};
  // The day count includes both ends, so first equal to last counts as 1 day.
  const int days = DayNumberOf(in.last) - DayNumberOf(in.first) + 1;
  if (days > kMaxPlanDays) {
    return Refusal{"the period from " + named("first") + " to " + named("last") + " may be " +
                   std::to_string(kMaxPlanDays) + " days at most, not " + std::to_string(days)};
  }
  for (const CivilDate& day : in.daysOff) {
    if (std::find(in.extraDays.begin(), in.extraDays.end(), day) != in.extraDays.end()) {
      return Refusal{named("off") + " and " + named("extra") + " both list " + IsoDateText(day)};
    }
  }
  // A book is priced in exactly one way, either by fares or by an amount, and tickets-per-book is
  // given exactly when it is priced.
  if (in.faresPerBook && in.bookPrice) {
    return Refusal{named("fares-per-book") + " and " + named("book-price") +
                   " cannot both be given"};
  }
  const bool priced = in.faresPerBook || in.bookPrice;
  if (in.ticketsPerBook && !priced) {
    return Refusal{named("tickets-per-book") + " needs " + named("fares-per-book") + " or " +
                   named("book-price")};
  }
  if (priced && !in.ticketsPerBook) {
    return Refusal{named(in.faresPerBook ? "fares-per-book" : "book-price") + " needs " +
                   named("tickets-per-book")};
  }
  // ticketsPerBook is present here, because the check above refused a price without it.
  if (in.faresPerBook && *in.faresPerBook > *in.ticketsPerBook) {
    return Refusal{named("fares-per-book") + " must be no more than " + named("tickets-per-book") +
                   " (" + std::to_string(*in.ticketsPerBook) + "), not " +
                   std::to_string(*in.faresPerBook)};
  }
  // A price in fares is worked out from the ticket fare, so it needs one.
  if (in.faresPerBook && !in.ticketFare) {
    return Refusal{named("fares-per-book") + " needs " + named("ticket-fare")};
  }
  // At least one way to ride must be offered for the plan to compare anything.
  if (!in.icFare && !in.ticketFare && !in.ticketsPerBook && !in.pass1Month && !in.pass3Months &&
      !in.pass6Months) {
    return Refusal{"nothing is sold: give " + named("ic-fare") + ", " + named("ticket-fare") +
                   ", a coupon book or a pass"};
  }
  return std::nullopt;
}

CommutePlanInputs CommutePlanInputsOf(const PlanInputs& in) {
  CommutePlanInputs plan;
  plan.first = in.first;
  plan.last = in.last;
  plan.weekdays = in.weekdays;
  plan.holidaysOff = in.holidaysOff;
  plan.daysOff = in.daysOff;
  plan.extraDays = in.extraDays;
  plan.ridesPerDay = in.ridesPerDay;
  // Ways are added in this order: ticket, IC card, coupon book, then the 1-, 3- and 6-month
  // passes.
  if (in.ticketFare) plan.ways.push_back(TicketWay(*in.ticketFare));
  if (in.icFare) plan.ways.push_back(IcCardWay(*in.icFare, in.points));
  if (in.ticketsPerBook) {
    // For example, 10 fares per book at a 230 yen ticket fare gives 2300. Missing parts count as
    // 0; CheckPlanInputs refuses those cases.
    const std::int64_t price =
        in.faresPerBook ? *in.faresPerBook * in.ticketFare.value_or(0) : in.bookPrice.value_or(0);
    plan.ways.push_back(CouponBookWay(*in.ticketsPerBook, price, in.bookMonths));
  }
  // Each pass length is paired with its price field, so one loop adds whichever passes are given.
  const std::pair<int, const std::optional<std::int64_t>*> passes[] = {
      {1, &in.pass1Month}, {3, &in.pass3Months}, {6, &in.pass6Months}};
  for (const auto& [months, price] : passes) {
    if (*price) plan.ways.push_back(PassWay(months, **price));
  }
  return plan;
}

CivilDate DefaultPlanFirst(const CivilDate& today) {
  return FirstOfNextMonth(today);
}

CivilDate DefaultPlanLast(const CivilDate& first) {
  // The plan ends where ValidityEnd places six months from its first day.
  return ValidityEnd(first, 6);
}

PlanInputs PlanInputsFromComparison(const ComparisonInputs& comparison, const CivilDate& today) {
  PlanInputs in;
  in.first = DefaultPlanFirst(today);
  in.last = DefaultPlanLast(in.first);
  // One-way trips mean one ride a day. Round trips, and nothing selected, mean two.
  in.ridesPerDay = comparison.tripKind == TripKind::OneWay ? 1 : 2;
  // One fare text feeds both the IC and the ticket fare. A fare that is unreadable or out of range
  // leaves both unset.
  const std::optional<std::int64_t> fare = Yen(TextToInteger(comparison.fareText), kMaxFareYen);
  in.icFare = fare;
  in.ticketFare = fare;
  const std::optional<std::int64_t> bookPrice =
      Yen(TextToInteger(comparison.bookPriceText), kMaxPriceYen);
  // The book is taken only when it fits the plan's limit and the current mode's price source is
  // readable. Otherwise no book is set at all, which CheckPlanInputs accepts.
  if (comparison.ticketsPerBook <= kMaxTicketsPerBook &&
      (comparison.faresMode ? fare.has_value() : bookPrice.has_value())) {
    in.ticketsPerBook = comparison.ticketsPerBook;
    if (comparison.faresMode) {
      // This is clamped to satisfy CheckPlanInputs. For example, 12 fares with 11 tickets becomes
      // 11. Only one of the two price fields is set, as that check requires.
      in.faresPerBook = std::min<int>(comparison.faresPerBook, comparison.ticketsPerBook);
    } else {
      in.bookPrice = bookPrice;
    }
  }
  // Only the one-month pass comes from the comparison, and the other inputs keep PlanInputs' own
  // defaults.
  in.pass1Month = Yen(PassPriceOf(comparison), kMaxPriceYen);
  return in;
}

}  // namespace tarvola
