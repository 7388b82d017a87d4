// The batch command's table as it is written out: the CSV table or the JSON document, built
// route by route into one growing text, so that even the table of a long list is held once.
#pragma once

#include "cli/growing_text.h"
#include "output/route_batch.h"

#include <string>
#include <string_view>

namespace tarvola {

class BatchTable {
 public:
  // The CSV table with its header row, or with `json` the document {"routes":[...]}.
  explicit BatchTable(bool json);

  void Add(const BatchRoute& route);

  // The whole table, ending in a line end, once the last route is added. The view stays valid
  // as long as the table.
  std::string_view Finish();

 private:
  bool json_;
  bool empty_ = true;
  std::string row_;  // the row being written, its buffer kept from one route to the next
  GrowingText text_;
};

}  // namespace tarvola
