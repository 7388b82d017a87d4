// The trip kind: whether the trip counts are one-way or round trips, and its words.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvola {

// The values are the index of the window's list and the number the data files store.
enum class TripKind : std::int32_t {
  None = -1,  // nothing selected: there are no rides
  OneWay = 0,
  RoundTrip = 1,
};

// The trip kind for a stored or listed index; anything but 0 and 1 is None.
TripKind TripKindFromIndex(std::int64_t index);

// The index the list and the data files use: 0, 1, or -1 for None.
constexpr std::int32_t TripKindIndex(TripKind kind) {
  return static_cast<std::int32_t>(kind);
}

// Rides in one trip: 1 one-way, 2 round trip, 0 without a trip kind.
constexpr std::int32_t RidesPerTrip(TripKind kind) {
  return TripKindIndex(kind) + 1;
}

// "片道" or "往復"; empty for None.
std::string_view TripKindWord(TripKind kind);

}  // namespace tarvola
