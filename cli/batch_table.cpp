// Writing the batch table route by route.
#include "cli/batch_table.h"

#include "cli/cli_json.h"

namespace tarvola {

BatchTable::BatchTable(bool json) : json_(json) {
  text_.Append(json_ ? std::string_view("{\"routes\":[") : BatchCsvHeader());
}

void BatchTable::Add(const BatchRoute& route) {
  row_.clear();
  if (json_) {
    // A comma goes before every route but the first; empty_ turns false only after the first Add,
    // so the JSON array never starts with a comma.
    if (!empty_) row_ += ',';
    row_ += BatchRouteJson(route);
  } else {
    AppendBatchCsvLine(row_, route);
  }
  text_.Append(row_);
  empty_ = false;
}

std::string_view BatchTable::Finish() {
  // Only the JSON form needs closing; the CSV text is complete once its last line is appended.
  if (json_) text_.Append("]}\n");
  return text_.View();
}

}  // namespace tarvola
