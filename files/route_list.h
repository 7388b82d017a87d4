// Route lists: many routes at once as a CSV file whose header row names the inputs
// (kRouteInputNames, plus "name" passed through) in any order. Read from outside bytes, so the
// reader takes anything: UTF-8 with or without a byte-order mark or CP932, quoted fields with
// commas, quotes and line ends inside, CR LF, LF or CR line ends, empty lines, overlong lines.
#pragma once

#include "core/comparison.h"
#include "platform/system/failure.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

// Larger files and lists of more routes are refused whole; longer records are refused one by one.
inline constexpr std::size_t kMaxRouteListBytes = 64u * 1024 * 1024;
inline constexpr std::size_t kMaxRouteListRoutes = 1'000'000;
inline constexpr std::size_t kMaxRouteRecordBytes = 64u * 1024;

struct RouteRow {
  int line = 0;             // the line the record starts on, from 1
  std::string name;         // the "name" cell as it is (UTF-8)
  ComparisonInputs inputs;  // a missing column or an empty cell keeps the window's start value
  std::optional<Refusal> refusal;  // "line 7: trips must be ..." when the row is refused
};

struct RouteListResult {
  // Why the file cannot be used at all (no header, an unknown column, too many routes).
  std::optional<Refusal> refusal;
  std::size_t rows = 0;
};

// Reads the records after the header and hands each to `onRoute` in file order. Records with
// nothing but blanks are skipped. Cells are taken without the blanks around them, except the
// name. A record with more cells than the header, an overlong one or one with a refused value
// arrives with its refusal set, and reading goes on. A list refused whole hands over no row at
// all: its routes are counted before the first one is handed over.
RouteListResult ReadRouteList(std::string_view bytes,
                              const std::function<void(const RouteRow&)>& onRoute);

}  // namespace tarvola
