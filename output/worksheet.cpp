// Filling the worksheet cells and writing them as CSV.
#include "output/worksheet.h"

#include "core/number_format.h"
#include "core/text_reading.h"
#include "core/trip_kind.h"
#include "resources/form_texts.h"

namespace tarvola {
namespace {

// Codes 0 to 31: a spreadsheet skips a leading NUL as it skips the others.
bool IsControl(char c) {
  // The cast keeps the bytes of multi-byte UTF-8 characters (0x80 and above) from counting as
  // control characters where char is signed.
  return static_cast<unsigned char>(c) < 32;
}

// Only the first byte decides; an empty text is never guarded.
bool StartsLikeFormula(std::string_view text) {
  if (text.empty()) return false;
  const char first = text.front();
  return first == '=' || first == '+' || first == '-' || first == '@' || IsControl(first);
}

// A CR or LF inside a cell forces quotes, so the cell's row stays one CSV record.
bool NeedsQuotes(std::string_view cell) {
  for (const char c : cell) {
    if (IsControl(c) || c == ' ' || c == '"' || c == ',') return true;
  }
  return false;
}

}  // namespace

// The number check lets "-5" or "+3" through as they are, so the spreadsheet still reads them as
// numbers, while "=1+1" or "-abc" become "'=1+1" and "'-abc".
std::string ValueCell(std::string_view editText) {
  if (StartsLikeFormula(editText) && !IsRealNumberText(editText, RealForms::Written)) {
    return "'" + std::string(editText);
  }
  return std::string(editText);
}

Worksheet BuildWorksheet(const ComparisonForm& form, std::string_view timestamp) {
  Worksheet sheet;
  // Addresses the cell as a spreadsheet names it: column letter, row from 1.
  const auto cell = [&sheet](char column, int row) -> std::string& {
    return sheet[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 'A')];
  };
  const auto value = [&form](EditId edit) { return ValueCell(form.Edit(edit).text); };
  // The choice sets B5 and C5 from LabeledEdit3 or LabeledEdit6, and also the formula in H6.
  const bool faresMode = form.RadioButton1().checked;

  cell('A', 1) = timestamp;
  cell('C', 2) = "(";
  // E3 and H3 test D2 for 1 or 2 and show "？" for any other value.
  cell('D', 2) = IntegerToText(RidesPerTrip(form.TripKind().kind));  // 1 one-way, 2 round trip
  cell('E', 2) = "←片道は1,往復は2)";

  cell('A', 3) = form_texts::GroupBox1;
  cell('B', 3) = value(EditId::LabeledEdit1);
  cell('C', 3) = form_texts::LabeledEdit1;
  cell('E', 3) = R"x(=if(d2=1,"片道",(if(d2=2,"往復","？"))))x";
  cell('F', 3) = value(EditId::LabeledEdit2);
  cell('G', 3) = form_texts::LabeledEdit2;
  cell('H', 3) = R"x(=if((d2=1)+(d2=2),b3*d2*f3,"？"))x";
  cell('I', 3) = "円。";

  cell('A', 5) = form_texts::GroupBox2;
  cell('B', 5) = value(faresMode ? EditId::LabeledEdit3 : EditId::LabeledEdit6);
  cell('C', 5) = faresMode ? form_texts::LabeledEdit3 : form_texts::LabeledEdit6;
  cell('D', 5) = value(EditId::LabeledEdit4);
  cell('E', 5) = form_texts::LabeledEdit4;

  // With D2 at 2 and F3 at 20, B6 is 40; with D5 at 11, D6 = int(40/11) = 3, F6 = 33 and F7 = 40 -
  // 33 = 7, priced at B3 each in H7.
  cell('B', 6) = "=d2*f3";
  cell('C', 6) = "枚分は、回数券";
  cell('D', 6) = "=int(b6/d5)";
  cell('E', 6) = "冊(";
  cell('F', 6) = "=d5*d6";
  cell('G', 6) = "枚)で";
  cell('H', 6) = faresMode ? "=b3*b5*d6" : "=b5*d6";
  cell('I', 6) = "円、";

  cell('E', 7) = "残りが";
  cell('F', 7) = "=b6-f6";
  cell('G', 7) = "枚で";
  cell('H', 7) = "=b3*f7";
  cell('I', 7) = "円、";

  cell('G', 8) = "合計";
  cell('H', 8) = "=h6+h7";
  cell('I', 8) = "円。";

  cell('G', 9) = "節約分は";
  cell('H', 9) = "=h3-h8";
  cell('I', 9) = "円。";

  cell('A', 11) = form_texts::GroupBox3;
  cell('B', 11) = value(EditId::LabeledEdit5);
  cell('C', 11) = "円は、片道";
  cell('D', 11) = "=round(b11/b3,1)";
  cell('E', 11) = "回分、往復";
  cell('F', 11) = "=round(b11/(b3*2),1)";
  cell('G', 11) = "回分の、";
  cell('H', 11) = "=b11";
  cell('I', 11) = "円。";

  cell('G', 12) = "節約分は";
  cell('H', 12) = "=h3-h11";
  cell('I', 12) = "円。";

  // When H8 equals H11, B13 is empty and so C13 is empty too; otherwise B13 holds the difference
  // without its sign.
  cell('A', 13) =
      R"x(=if(h8=h11,"回数券も定期券も、どちらも同じ金額です。",if(h8<h11,"回数券のほうが、定期券より","定期券のほうが、回数券より")))x";
  cell('B', 13) = R"x(=if(h8=h11,"",abs(h8-h11)))x";
  cell('C', 13) = R"x(=if(b13="","","円お得です。"))x";

  cell('A', 15) = form_texts::ProductFooter();
  return sheet;
}

// Each inner quote is doubled: say "hi" becomes "say ""hi""" including the outer quotes.
std::string CsvField(std::string_view cell) {
  if (!NeedsQuotes(cell)) return std::string(cell);
  std::string field = "\"";
  for (const char c : cell) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

// Empty cells are written too, so a row with nothing in it is ten commas and every line has 11
// fields.
std::string WorksheetText(const Worksheet& sheet) {
  std::string text;
  for (const WorksheetRow& row : sheet) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (column > 0) text += ',';
      text += CsvField(row[column]);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace tarvola
