// The route list reader: decoding, the header's columns and the rows' inputs.
#include "files/route_list.h"

#include "core/utf8_text.h"
#include "files/comparison_data.h"
#include "files/csv_records.h"
#include "files/route_inputs.h"
#include "platform/system/cp932.h"

#include <algorithm>
#include <vector>

namespace tarvola {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The list as UTF-8: UTF-8 when it reads as UTF-8 or says so with its byte-order mark, CP932
// otherwise. Well-formed UTF-8 is read where it lies; other text is decoded into `decoded`.
std::string_view DecodeRouteList(std::string_view bytes, std::string& decoded) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) {
    const std::string_view text = bytes.substr(kUtf8ByteOrderMark.size());
    if (IsValidUtf8(text)) return text;
    decoded = ValidUtf8(text);
  } else if (IsValidUtf8(bytes)) {
    return bytes;
  } else {
    decoded = Cp932ToUtf8(bytes);
  }
  return decoded;
}

std::string AsciiLowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

Refusal AtLine(int line, std::string_view problem) {
  return {"line " + std::to_string(line) + ": " + std::string(problem)};
}

std::string ColumnList() {
  std::string list = "name";
  for (std::string_view name : kRouteInputNames) list += ", " + std::string(name);
  return list;
}

// The columns of the header row: an input name, "name", or empty (an unnamed column, ignored).
std::optional<Refusal> ReadHeader(const CsvRecord& header, std::vector<std::string>& columns) {
  if (header.overlong) return AtLine(header.line, "the header row is too long");
  for (const std::string& cell : header.cells) {
    std::string column = AsciiLowercase(WithoutBlanks(cell));
    if (!column.empty() && column != "name" && !IsRouteInputName(column)) {
      return AtLine(header.line, "unknown column \"" + std::string(WithoutBlanks(cell)) +
                                     "\"; the columns are " + ColumnList());
    }
    if (!column.empty() && std::find(columns.begin(), columns.end(), column) != columns.end()) {
      return AtLine(header.line, "column \"" + column + "\" appears twice");
    }
    columns.push_back(std::move(column));
  }
  return std::nullopt;
}

RouteRow ReadRoute(const CsvRecord& record, const std::vector<std::string>& columns) {
  RouteRow row;
  row.line = record.line;
  if (record.overlong) {
    row.refusal =
        AtLine(record.line, "longer than " + std::to_string(kMaxRouteRecordBytes) + " bytes");
    return row;
  }
  if (record.cells.size() > columns.size()) {
    row.refusal =
        AtLine(record.line, std::to_string(record.cells.size()) + " cells, but the header names " +
                                std::to_string(columns.size()) + " columns");
    return row;
  }
  for (std::size_t i = 0; i < record.cells.size(); ++i) {
    const std::string& column = columns[i];
    if (column == "name") {
      row.name = record.cells[i];
      continue;
    }
    const std::string_view value = WithoutBlanks(record.cells[i]);
    if (column.empty() || value.empty()) continue;
    if (const std::optional<Refusal> refusal = SetRouteInput(column, value, row.inputs)) {
      row.refusal = AtLine(record.line, refusal->message);
      return row;
    }
  }
  row.inputs = InputsAsLoaded(row.inputs);
  return row;
}

// The line of the first route beyond kMaxRouteListRoutes, read on from where `reader` stands;
// nothing when the list holds no more routes than that.
std::optional<int> LineBeyondTheLimit(CsvRecordReader reader) {
  CsvRecord record;
  std::size_t routes = 0;
  while (reader.Next(record)) {
    if (record.IsBlank()) continue;
    if (routes == kMaxRouteListRoutes) return record.line;
    ++routes;
  }
  return std::nullopt;
}

}  // namespace

RouteListResult ReadRouteList(std::string_view bytes,
                              const std::function<void(const RouteRow&)>& onRoute) {
  std::string decoded;
  CsvRecordReader reader(DecodeRouteList(bytes, decoded), kMaxRouteRecordBytes);
  CsvRecord record;
  bool haveHeader = false;
  while (!haveHeader && reader.Next(record)) haveHeader = !record.IsBlank();
  if (!haveHeader) return {Refusal{"the file has no header row naming the columns"}, 0};

  std::vector<std::string> columns;
  if (std::optional<Refusal> refusal = ReadHeader(record, columns)) return {refusal, 0};

  // Counted first, so that a list refused for its length costs no route's calculation.
  if (const std::optional<int> line = LineBeyondTheLimit(reader)) {
    return {AtLine(*line,
                   "more than " + std::to_string(kMaxRouteListRoutes) + " routes; split the list"),
            0};
  }
  RouteListResult result;
  while (reader.Next(record)) {
    if (record.IsBlank()) continue;
    onRoute(ReadRoute(record, columns));
    ++result.rows;
  }
  return result;
}

}  // namespace tarvola
