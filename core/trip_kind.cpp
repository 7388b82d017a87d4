// The trip kind's words and indices.
#include "core/trip_kind.h"

namespace tarvola {

TripKind TripKindFromIndex(std::int64_t index) {
  // Only 0 and 1 map to a kind. Every other index, -1 among them, gives None.
  if (index == 0) return TripKind::OneWay;
  if (index == 1) return TripKind::RoundTrip;
  return TripKind::None;
}

std::string_view TripKindWord(TripKind kind) {
  switch (kind) {
    case TripKind::OneWay:
      return "片道";
    case TripKind::RoundTrip:
      return "往復";
    case TripKind::None:
      break;
  }
  // None falls through the switch to the empty word.
  return "";
}

}  // namespace tarvola
