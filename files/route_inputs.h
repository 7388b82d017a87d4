// The comparison inputs by the names that scripts use, for the command-line options and the
// columns of a route list: fare, trip-kind, trips, mode, fares-per-book, tickets-per-book,
// book-price, pass.
#pragma once

#include "core/comparison.h"
#include "model/comparison_inputs_table.h"
#include "platform/system/failure.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

inline constexpr auto kRouteInputNames = InputColumn<&ComparisonInputRow::routeName>();

bool IsRouteInputName(std::string_view name);

// Sets the input called `name` from `value` as a person would have entered it:
//   fare, book-price, pass: the text as it is (the calculation reads it as the window does);
//   trip-kind: one-way, round-trip or none; 片道 or 往復; 0 or 1 as the data files hold it;
//   trips: 1 to 180; fares-per-book, tickets-per-book: 1 to 100 (whole numbers);
//   mode: fares or amount.
// Refuses, saying what is wrong ("trips must be a whole number from 1 to 180, not "0""), an
// unknown name or a value out of bounds; the inputs are then unchanged.
std::optional<Refusal> SetRouteInput(std::string_view name, std::string_view value,
                                     ComparisonInputs& inputs);

}  // namespace tarvola
