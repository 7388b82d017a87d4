// CSV records from text: cells separated by commas, quoted cells with commas, quotes and line
// ends inside, CR LF, LF or CR line ends, and overlong records refused without losing the place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

// The text without the blanks (spaces and tabs) around it.
std::string_view WithoutBlanks(std::string_view text);

// One record: the line it starts on (from 1) and its cells as written, quotes taken off.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> cells;
  bool overlong = false;  // longer than the reader's limit; its cells are not kept

  // Whether every cell holds nothing but blanks.
  bool IsBlank() const;
};

// Splits text into CSV records: cells separated by commas, a cell that starts with a double
// quote runs to the closing quote ("" inside stands for one quote) and may hold commas and line
// ends. CR LF, LF and CR each end a line. Text after a closing quote joins the cell.
class CsvRecordReader {
 public:
  // A record longer than `maxRecordBytes` is read on to its true end (quotes and the line ends
  // inside them included) without keeping its cells, and arrives marked overlong.
  CsvRecordReader(std::string_view text, std::size_t maxRecordBytes)
      : text_(text), maxRecordBytes_(maxRecordBytes) {}

  // The next record into `record`; false at the end of the text.
  bool Next(CsvRecord& record);

 private:
  static bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
  bool ReadQuoted(std::string* cell);
  void CountLineEnd();
  void ConsumeLineEnd();

  std::string_view text_;
  std::size_t maxRecordBytes_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace tarvola
