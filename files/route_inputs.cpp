// Reading the named inputs, refusing figures the window's controls never hold.
#include "files/route_inputs.h"

#include "core/quoted_text.h"
#include "core/text_reading.h"

#include <algorithm>
#include <optional>

namespace tarvola {
namespace {

// Parses decimal digits only and accepts 1 to `max`; `target` is written only after both checks
// pass, so a refusal leaves it as it was. For example "0" or "12x" is refused with the name, the
// bounds and the text quoted.
std::optional<Refusal> ReadCount(std::string_view name, std::string_view text, int max,
                                 std::int16_t& target) {
  const std::optional<std::int32_t> value = ParseInteger(text, IntegerForms::DecimalOnly);
  if (!value || *value < 1 || *value > max) {
    return Refusal{std::string(name) + " must be a whole number from 1 to " + std::to_string(max) +
                   ", not " + Quoted(text)};
  }
  target = static_cast<std::int16_t>(*value);
  return std::nullopt;
}

// Each of the two kinds matches its English word, TripKindWord of it, or the decimal of
// TripKindIndex of it. "none" is looked at only after both kinds, and anything else gives nothing.
std::optional<TripKind> ReadTripKind(std::string_view text) {
  for (const TripKind kind : {TripKind::OneWay, TripKind::RoundTrip}) {
    const bool english = text == (kind == TripKind::OneWay ? "one-way" : "round-trip");
    if (english || text == TripKindWord(kind) || text == std::to_string(TripKindIndex(kind))) {
      return kind;
    }
  }
  if (text == "none") return TripKind::None;
  return std::nullopt;
}

}  // namespace

bool IsRouteInputName(std::string_view name) {
  return std::find(kRouteInputNames.begin(), kRouteInputNames.end(), name) !=
         kRouteInputNames.end();
}

std::optional<Refusal> SetRouteInput(std::string_view name, std::string_view value,
                                     ComparisonInputs& in) {
  // The three price texts are stored as given, unchecked. The other inputs are checked before `in`
  // is touched, so any refusal returns with `in` unchanged.
  if (name == "fare") {
    in.fareText = value;
  } else if (name == "book-price") {
    in.bookPriceText = value;
  } else if (name == "pass") {
    in.passPriceText = value;
  } else if (name == "trip-kind") {
    const auto kind = ReadTripKind(value);
    if (!kind)
      return Refusal{"trip-kind must be one-way, round-trip, 片道, 往復, 0, 1 or none, not " +
                     Quoted(value)};
    in.tripKind = *kind;
  } else if (name == "mode") {
    if (value != "fares" && value != "amount") {
      return Refusal{"mode must be fares or amount, not " + Quoted(value)};
    }
    // Only "fares" and "amount" get this far, so "amount" sets false.
    in.faresMode = value == "fares";
  } else if (name == "trips") {
    return ReadCount(name, value, kMaxTripCount, in.tripCount);
  } else if (name == "fares-per-book") {
    return ReadCount(name, value, kMaxBookFigure, in.faresPerBook);
  } else if (name == "tickets-per-book") {
    return ReadCount(name, value, kMaxBookFigure, in.ticketsPerBook);
  } else {
    return Refusal{"unknown input " + Quoted(name)};
  }
  return std::nullopt;
}

}  // namespace tarvola
