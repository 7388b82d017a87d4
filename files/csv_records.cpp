// Splitting text into CSV records.
#include "files/csv_records.h"

#include <utility>

namespace tarvola {

std::string_view WithoutBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool CsvRecord::IsBlank() const {
  if (overlong) return false;
  for (const std::string& cell : cells) {
    if (!WithoutBlanks(cell).empty()) return false;
  }
  return true;
}

bool CsvRecordReader::Next(CsvRecord& record) {
  if (pos_ >= text_.size()) return false;
  record.line = line_;
  record.cells.clear();
  record.overlong = false;
  const std::size_t start = pos_;
  std::string cell;
  bool atCellStart = true;
  bool quoted = false;
  while (pos_ < text_.size()) {
    if (!record.overlong && pos_ - start > maxRecordBytes_) {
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

// One step inside quotes, adding what it reads to `cell` unless that is null; false once the
// closing quote has been read.
bool CsvRecordReader::ReadQuoted(std::string* cell) {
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
void CsvRecordReader::CountLineEnd() {
  const bool crBeforeLf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
  if (!crBeforeLf) ++line_;
}

void CsvRecordReader::ConsumeLineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

}  // namespace tarvola
