// Route lists of any bytes: rows arrive in file order, each either refused with its line named or
// holding inputs the window can show, and every text is UTF-8 by the fuzz support's own check.
#include "files/route_list.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvola;
  std::size_t rows = 0;
  int lastLine = 0;
  const RouteListResult result = ReadRouteList(fuzz::AsText(data, size), [&](const RouteRow& row) {
    ++rows;
    FUZZ_CHECK(row.line > lastLine);
    lastLine = row.line;
    FUZZ_CHECK(fuzz::IsValidUtf8(row.name));
    if (row.refusal) {
      FUZZ_CHECK(row.refusal->message.starts_with("line " + std::to_string(row.line) + ": "));
      FUZZ_CHECK(fuzz::IsValidUtf8(row.refusal->message));
      return;
    }
    const ComparisonInputs& in = row.inputs;
    FUZZ_CHECK(fuzz::IsValidUtf8(in.fareText) && fuzz::IsValidUtf8(in.bookPriceText) &&
               fuzz::IsValidUtf8(in.passPriceText));
    FUZZ_CHECK(in.tripKind == TripKindFromIndex(TripKindIndex(in.tripKind)));
    FUZZ_CHECK(in.tripCount >= 1 && in.tripCount <= kMaxTripCount);
    FUZZ_CHECK(in.faresPerBook >= 1 && in.faresPerBook <= kMaxBookFigure);
    FUZZ_CHECK(in.ticketsPerBook >= 1 && in.ticketsPerBook <= kMaxBookFigure);
    FUZZ_CHECK(!in.faresMode || in.faresPerBook <= in.ticketsPerBook);
  });
  FUZZ_CHECK(result.rows == rows);
  if (result.refusal) FUZZ_CHECK(fuzz::IsValidUtf8(result.refusal->message));
  return 0;
}
