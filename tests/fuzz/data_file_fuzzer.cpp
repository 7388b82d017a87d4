// A whole data file of any bytes through the input model, the calculation, the report and the
// worksheet: the controls stay within their limits, the results match the inputs, the report
// keeps its 17 lines in every outlet, the worksheet its 15 rows of 11 cells with every value cell
// guarded, and saving the inputs and loading them again gives the same inputs.
#include "core/comparison.h"
#include "files/comparison_data.h"
#include "output/report.h"
#include "output/worksheet.h"
#include "platform/system/cp932.h"
#include "platform/system/profile_document.h"
#include "resources/form_texts.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola::fuzz {
namespace {

// A fixed time, so every run builds the same report and worksheet; the report's first line must be
// exactly this text.
constexpr std::string_view kTimestamp = "2008/03/05(水) 09:07";

void Load(const ProfileDocument& document, ComparisonForm& form) {
  // Only the keys of the data section are read and applied to the form, and the reload in
  // CheckSaveAndLoad goes through the same path, so both loads read alike.
  ApplyComparisonData(document.ReadSection(kDataSection, kComparisonDataKeys), form);
}

void CheckModel(ComparisonForm& form) {
  // Whatever the file held, each spin's position must lie inside its limits, and its edit must
  // show exactly that position in decimal.
  for (const SpinId spin : {SpinId::UpDown2, SpinId::UpDown3, SpinId::UpDown4}) {
    const SpinState& state = form.Spin(spin);
    FUZZ_CHECK(state.min <= state.position && state.position <= state.max);
    FUZZ_CHECK(form.Edit(state.edit).text == std::to_string(state.position));
  }
  // A file can move the positions but never the limits themselves.
  FUZZ_CHECK(form.Spin(SpinId::UpDown2).max == 180 && form.Spin(SpinId::UpDown4).max == 100);
  const int tripKind = TripKindIndex(form.TripKind().kind);
  // After a load only -1 (no kind selected), 0 and 1 are allowed.
  FUZZ_CHECK(tripKind >= -1 && tripKind <= 1);
  // Exactly one of the two modes is checked, whatever pair the file held.
  FUZZ_CHECK(form.RadioButton1().checked != form.RadioButton2().checked);
  // The results shown are those of the inputs shown.
  const ComparisonResult expected = CalcCouponTickets(form.CurrentInputs());
  // Recalculating from the inputs now shown and comparing with the form's stored result catches a
  // load that changed an input without running the calculation again.
  const ComparisonResult& shown = form.LastCalculation();
  FUZZ_CHECK(shown.label1 == expected.label1 && shown.label2 == expected.label2 &&
             shown.label3 == expected.label3 && shown.label4 == expected.label4 &&
             shown.label5 == expected.label5 && shown.verdict == expected.verdict);
}

bool HasControlOtherThanCrLf(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') return true;
  }
  return false;
}

void CheckReport(const ComparisonForm& form) {
  // The first and last report lines are fixed, so values from the file can only land between them.
  const ReportLines lines = BuildReport(form, kTimestamp);
  FUZZ_CHECK(lines[0] == kTimestamp && lines[16] == form_texts::ProductFooter());
  const std::string text = ReportText(lines);
  FUZZ_CHECK(IsValidUtf8(text));
  // With CR LF, lone CR and lone LF each counted as often as there are lines, every line ends in
  // CR LF, the last included, and no value carries a line break of its own.
  FUZZ_CHECK(Occurrences(text, "\r\n") == kReportLineCount);
  FUZZ_CHECK(Occurrences(text, "\r") == kReportLineCount &&
             Occurrences(text, "\n") == kReportLineCount);
  FUZZ_CHECK(!HasControlOtherThanCrLf(text));
  // These Unicode line and paragraph separators and NEL also break lines in some readers, so no
  // value may bring them in.
  FUZZ_CHECK(Occurrences(text, "\u2028") == 0 && Occurrences(text, "\u2029") == 0 &&
             Occurrences(text, "\u0085") == 0);

  // In the mailto form every line end appears only percent-encoded, each %0D followed by %0A, and
  // the single & is the one before body=, so no value can open another field or cut the address
  // with #.
  const std::string address = ReportMailAddress(lines);
  FUZZ_CHECK(address.starts_with("mailto:?subject=【Tarvola】&body="));
  FUZZ_CHECK(Occurrences(address, "%0D%0A") == kReportLineCount);
  FUZZ_CHECK(Occurrences(address, "%0D") == kReportLineCount);
  FUZZ_CHECK(Occurrences(address, "&") == 1 && Occurrences(address, "#") == 0);
  // No raw NUL, CR or LF, and no other control character, may reach the address.
  FUZZ_CHECK(address.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos);
  FUZZ_CHECK(!HasControlOtherThanCrLf(address));
}

// The fields of a CSV text as a spreadsheet reads them, or nothing when it is malformed.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text) {
  // Starts with one row holding one empty field; each CR LF opens the next such row.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  std::size_t i = 0;
  while (i < text.size()) {
    std::string& field = rows.back().back();
    // A quote opens a quoted field only at the start of a field; anywhere else it is kept as an
    // ordinary character.
    if (text[i] == '"' && field.empty()) {
      ++i;
      while (true) {
        // A quoted field that never closes makes the whole text malformed.
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          // Two quotes inside a quoted field stand for one, e.g. the field "a""b" reads as a"b.
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      // After the closing quote only a comma, a line end or the end of the text may follow.
      if (i < text.size() && text[i] != ',' && text[i] != '\r') return std::nullopt;
    } else if (text[i] == ',') {
      rows.back().emplace_back();
      ++i;
    } else if (text.substr(i, 2) == "\r\n") {
      rows.emplace_back(1);
      i += 2;
    } else {
      field += text[i++];
    }
  }
  // Text ending in CR LF leaves a last row of one empty field, which is dropped; anything else
  // means the last line had no line end, and an empty text gives zero rows.
  if (rows.back().size() != 1 || !rows.back().front().empty()) return std::nullopt;
  rows.pop_back();  // after the last line end
  return rows;
}

void CheckWorksheet(const ComparisonForm& form) {
  const Worksheet sheet = BuildWorksheet(form, kTimestamp);
  // Reading the worksheet text back as a spreadsheet would and comparing every field with its cell
  // shows that the quoting keeps each value whole, whatever characters it holds.
  const auto rows = ParseCsv(WorksheetText(sheet));
  FUZZ_CHECK(rows.has_value());
  FUZZ_CHECK(rows->size() == kWorksheetRows);
  for (std::size_t row = 0; row < rows->size(); ++row) {
    FUZZ_CHECK((*rows)[row].size() == kWorksheetColumns);
    for (std::size_t column = 0; column < kWorksheetColumns; ++column) {
      FUZZ_CHECK((*rows)[row][column] == sheet[row][column]);
    }
  }
  // The value cells: the edit's text, behind an apostrophe when a spreadsheet would run it.
  const bool faresMode = form.RadioButton1().checked;
  const struct {
    int row;
    int column;
    EditId edit;
  } valueCells[] = {{3, 1, EditId::LabeledEdit1},
                    {3, 5, EditId::LabeledEdit2},
                    {5, 1, faresMode ? EditId::LabeledEdit3 : EditId::LabeledEdit6},
                    {5, 3, EditId::LabeledEdit4},
                    {11, 1, EditId::LabeledEdit5}};
  for (const auto& cell : valueCells) {
    // Rows in the table count from 1, columns from 0; in the amount mode the row 5 cell holds
    // LabeledEdit6 instead of LabeledEdit3.
    const std::string& value = sheet[cell.row - 1][cell.column];
    const std::string& text = form.Edit(cell.edit).text;
    FUZZ_CHECK(value == text || value == "'" + text);
    if (value.empty()) continue;
    const auto first = static_cast<unsigned char>(value.front());
    // A value may not open with a control, = or @, and one opening with + or - must be
    // number-like, e.g. -4830 or 1e+5; a text such as +abc therefore has to appear as '+abc.
    FUZZ_CHECK(first >= 0x20 && first != '=' && first != '@');
    if (first == '+' || first == '-') {
      FUZZ_CHECK(value.find_first_not_of("0123456789.eE+-") == std::string::npos);
    }
  }
}

// A text that a save writes and a load reads back unchanged: no blank or control at either end,
// no enclosing quotes, every character in CP932, short enough.
bool SurvivesSaving(const std::string& text) {
  // An empty text saves and loads as empty, so it is always compared.
  if (text.empty()) return true;
  const auto front = static_cast<unsigned char>(text.front());
  const auto back = static_cast<unsigned char>(text.back());
  // Quoted means two or more characters that begin and end with the same double or single quote,
  // e.g. 'abc'.
  const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                      text.back() == text.front();
  // The > 32 tests rule out blanks and controls at either end, the 1000 limit counts UTF-8 bytes,
  // and the last test keeps only text that CP932 holds unchanged.
  return front > 32 && back > 32 && !quoted && text.size() <= 1000 &&
         Cp932ToUtf8(Utf8ToCp932(text)) == text;
}

void CheckSaveAndLoad(ComparisonForm& form) {
  ProfileDocument document;
  // The inputs are written to an empty document, turned into bytes and parsed again, so the check
  // passes through the document's byte form as well as its values.
  PutComparisonData(document, form, nullptr);
  ComparisonForm loaded;
  Load(ProfileDocument::FromBytes(document.Bytes()), loaded);
  const ComparisonInputs before = form.CurrentInputs();
  const ComparisonInputs after = loaded.CurrentInputs();
  // Counts and choices must always come back; the free texts are compared only where
  // SurvivesSaving accepts them.
  FUZZ_CHECK(after.tripKind == before.tripKind && after.tripCount == before.tripCount &&
             after.faresMode == before.faresMode && after.faresPerBook == before.faresPerBook &&
             after.ticketsPerBook == before.ticketsPerBook);
  // The edits behind the spins are compared through their counts above.
  for (const EditId edit : {EditId::LabeledEdit1, EditId::LabeledEdit5, EditId::LabeledEdit6}) {
    const std::string& text = form.Edit(edit).text;
    if (SurvivesSaving(text)) FUZZ_CHECK(loaded.Edit(edit).text == text);
  }
}

}  // namespace
}  // namespace tarvola::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvola;
  ComparisonForm form;
  // The input bytes are taken as a whole data file, and every check below runs on this one loaded
  // form.
  fuzz::Load(ProfileDocument::FromBytes(std::string(fuzz::AsText(data, size))), form);
  fuzz::CheckModel(form);
  fuzz::CheckReport(form);
  fuzz::CheckWorksheet(form);
  fuzz::CheckSaveAndLoad(form);
  return 0;
}
