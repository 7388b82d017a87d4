// The route list reader: decoding, CSV records and the header's columns.
#include "files/route_list.h"

#include "core/utf8_text.h"
#include "files/comparison_data.h"
#include "files/route_inputs.h"
#include "platform/system/cp932.h"

#include <algorithm>
#include <vector>

namespace tarvola {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxRoutes = 1'000'000;

// UTF-8 when it reads as UTF-8 or says so with its byte-order mark, CP932 otherwise.
std::string DecodeRouteList(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) {
    return ValidUtf8(bytes.substr(kUtf8ByteOrderMark.size()));
  }
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Cp932ToUtf8(bytes);
}

std::string_view WithoutBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string AsciiLowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

struct CsvRecord {
  int line = 0;
  std::vector<std::string> cells;
  bool overlong = false;

  bool IsBlank() const {
    if (overlong) return false;
    for (const std::string& cell : cells) {
      if (!WithoutBlanks(cell).empty()) return false;
    }
    return true;
  }
};

// Splits text into CSV records: cells separated by commas, a cell that starts with a double
// quote runs to the closing quote ("" inside stands for one quote) and may hold commas and line
// ends. CR LF, LF and CR each end a line. Text after a closing quote joins the cell.
class CsvRecordReader {
 public:
  explicit CsvRecordReader(std::string_view text) : text_(text) {}

  // A record longer than kMaxRouteRecordBytes is read on to its true end (quotes and the line
  // ends inside them included) without keeping its cells, and arrives marked overlong.
  bool Next(CsvRecord& record) {
    if (pos_ >= text_.size()) return false;
    record.line = line_;
    record.cells.clear();
    record.overlong = false;
    const std::size_t start = pos_;
    std::string cell;
    bool atCellStart = true;
    bool quoted = false;
    while (pos_ < text_.size()) {
      if (!record.overlong && pos_ - start > kMaxRouteRecordBytes) {
        record.overlong = true;
        record.cells.clear();
        cell.clear();
      }
      const char c = text_[pos_];
      if (quoted) {
        quoted = ReadQuoted(record.overlong ? nullptr : &cell);
      } else if (c == '"' && atCellStart) {
        quoted = true;
        atCellStart = false;
        ++pos_;
      } else if (c == ',') {
        if (!record.overlong) record.cells.push_back(std::move(cell));
        cell.clear();
        atCellStart = true;
        ++pos_;
      } else if (IsLineEnd(c)) {
        ConsumeLineEnd();
        break;
      } else {
        if (!record.overlong) cell += c;
        atCellStart = false;
        ++pos_;
      }
    }
    if (!record.overlong) record.cells.push_back(std::move(cell));
    return true;
  }

 private:
  static bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

  // One step inside quotes, adding what it reads to `cell` unless that is null; false once the
  // closing quote has been read.
  bool ReadQuoted(std::string* cell) {
    const char c = text_[pos_];
    const bool doubled = c == '"' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"';
    if (c == '"' && !doubled) {
      ++pos_;
      return false;
    }
    if (IsLineEnd(c)) CountLineEnd();
    if (cell != nullptr) *cell += c;
    pos_ += doubled ? 2 : 1;
    return true;
  }

  // Inside quotes: a line end is kept in the cell, CR LF counted as one line.
  void CountLineEnd() {
    const bool crBeforeLf =
        text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
    if (!crBeforeLf) ++line_;
  }

  void ConsumeLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

std::string AtLine(int line, std::string_view problem) {
  return "line " + std::to_string(line) + ": " + std::string(problem);
}

std::string ColumnList() {
  std::string list = "name";
  for (std::string_view name : kRouteInputNames) list += ", " + std::string(name);
  return list;
}

// The columns of the header row: an input name, "name", or empty (an unnamed column, ignored).
std::string ReadHeader(const CsvRecord& header, std::vector<std::string>& columns) {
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
  return {};
}

RouteRow ReadRoute(const CsvRecord& record, const std::vector<std::string>& columns) {
  RouteRow row;
  row.line = record.line;
  if (record.overlong) {
    row.error =
        AtLine(record.line, "longer than " + std::to_string(kMaxRouteRecordBytes) + " bytes");
    return row;
  }
  if (record.cells.size() > columns.size()) {
    row.error =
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
    const std::string problem = SetRouteInput(column, value, row.inputs);
    if (!problem.empty()) {
      row.error = AtLine(record.line, problem);
      return row;
    }
  }
  row.inputs = InputsAsLoaded(row.inputs);
  return row;
}

}  // namespace

RouteListResult ReadRouteList(std::string_view bytes,
                              const std::function<void(const RouteRow&)>& onRoute) {
  const std::string text = DecodeRouteList(bytes);
  CsvRecordReader reader(text);
  CsvRecord record;
  bool haveHeader = false;
  while (!haveHeader && reader.Next(record)) haveHeader = !record.IsBlank();
  if (!haveHeader) return {"the file has no header row naming the columns", 0};

  std::vector<std::string> columns;
  if (std::string problem = ReadHeader(record, columns); !problem.empty()) return {problem, 0};

  RouteListResult result;
  while (reader.Next(record)) {
    if (record.IsBlank()) continue;
    if (result.rows == kMaxRoutes) {
      result.error = AtLine(record.line,
                            "more than " + std::to_string(kMaxRoutes) + " routes; split the list");
      break;
    }
    onRoute(ReadRoute(record, columns));
    ++result.rows;
  }
  return result;
}

}  // namespace tarvola
