// The comparison's eight inputs in one table: the control that holds each, its names in the data
// files, in route lists (and so the companion's options) and in the companion's JSON, how much
// typing its edit takes, its start value and its lines in the companion's help. A new input is a
// row here.
#pragma once

#include "core/comparison.h"
#include "model/comparison_form.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvola {

enum class ComparisonInput {
  Fare,
  TripKind,
  Trips,
  Mode,
  FaresPerBook,
  TicketsPerBook,
  BookPrice,
  Pass
};

struct ComparisonInputRow {
  ComparisonInput input;
  std::optional<EditId> edit;  // the number edit holding it; none for the trip kind and the mode
  std::string_view dataKey;    // its key in the DATA section of data and settings files
  std::string_view routeName;  // its column in a route list; with "--" before it, the option
  std::string_view jsonKey;    // its key among the inputs of the companion's JSON
  int typingLimit;             // characters its edit takes by typing; 0 without an edit
  std::string_view startText;  // its start value as a route list spells it ("" for an empty edit)
  std::string_view helpValue;  // in the companion's help: what the value looks like
  std::string_view helpText;   // in the companion's help: what it is and the values it takes
};

// In the order data files are read and written, and the JSON and route lists list them.
inline constexpr ComparisonInputRow kComparisonInputRows[] = {
    {ComparisonInput::Fare, EditId::LabeledEdit1, "片道料金", "fare", "fareText", 6, "", "TEXT",
     "one-way fare in yen"},
    {ComparisonInput::TripKind, std::nullopt, "行程区分", "trip-kind", "tripKindIndex", 0,
     "round-trip", "KIND", "one-way, round-trip, none; also 片道, 往復, 0, 1"},
    {ComparisonInput::Trips, EditId::LabeledEdit2, "回数", "trips", "tripCount", 3, "10", "N",
     "number of trips, 1 to 180"},
    {ComparisonInput::Mode, std::nullopt, "回数券区分", "mode", "faresMode", 0, "fares",
     "fares|amount", "coupon book priced in fares or as an amount"},
    {ComparisonInput::FaresPerBook, EditId::LabeledEdit3, "回数券金額換算", "fares-per-book",
     "faresPerBook", 3, "10", "N", "fares paid for one book, 1 to 100"},
    {ComparisonInput::TicketsPerBook, EditId::LabeledEdit4, "回数券枚数換算", "tickets-per-book",
     "ticketsPerBook", 3, "11", "N", "tickets in one book, 1 to 100"},
    {ComparisonInput::BookPrice, EditId::LabeledEdit6, "回数券金額", "book-price", "bookPriceText",
     5, "", "TEXT", "price of one book in yen, amount mode"},
    {ComparisonInput::Pass, EditId::LabeledEdit5, "定期券金額", "pass", "passPriceText", 7, "",
     "TEXT", "commuter pass price in yen"},
};
inline constexpr std::size_t kComparisonInputCount = std::size(kComparisonInputRows);

constexpr const ComparisonInputRow& InputRow(ComparisonInput input) {
  return kComparisonInputRows[static_cast<std::size_t>(input)];
}

// The row of the input an edit holds.
constexpr const ComparisonInputRow& InputRowOf(EditId edit) {
  for (const ComparisonInputRow& row : kComparisonInputRows) {
    if (row.edit == edit) return row;
  }
  return kComparisonInputRows[0];  // not reached: every edit has its row (checked below)
}

// One column of the table, in the table's order.
template <std::string_view ComparisonInputRow::*Column>
constexpr std::array<std::string_view, kComparisonInputCount> InputColumn() {
  std::array<std::string_view, kComparisonInputCount> column{};
  for (std::size_t i = 0; i < kComparisonInputCount; ++i) {
    column[i] = kComparisonInputRows[i].*Column;
  }
  return column;
}

namespace comparison_input_checks {

constexpr bool RowsInTheirPlaces() {
  for (std::size_t i = 0; i < kComparisonInputCount; ++i) {
    if (static_cast<std::size_t>(kComparisonInputRows[i].input) != i) return false;
  }
  return true;
}

constexpr bool EveryEditHasOneRow() {
  for (const EditId edit : kAllEdits) {
    int rows = 0;
    for (const ComparisonInputRow& row : kComparisonInputRows) rows += row.edit == edit ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}

constexpr bool IsNumberText(std::string_view text, int value) {
  int read = 0;
  for (const char c : text) read = read * 10 + (c - '0');
  return !text.empty() && read == value;
}

static_assert(RowsInTheirPlaces(), "each row stands at its input's place");
static_assert(EveryEditHasOneRow(), "each number edit holds exactly one input");
static_assert(IsNumberText(InputRow(ComparisonInput::Trips).startText, kStartTripCount) &&
                  IsNumberText(InputRow(ComparisonInput::FaresPerBook).startText,
                               kStartFaresPerBook) &&
                  IsNumberText(InputRow(ComparisonInput::TicketsPerBook).startText,
                               kStartTicketsPerBook),
              "the start texts are the start values of core/comparison.h");

}  // namespace comparison_input_checks

}  // namespace tarvola
