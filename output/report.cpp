// Building the comparison report from the state of the window's controls.
#include "output/report.h"

#include "resources/form_texts.h"

namespace tarvola {
namespace {

constexpr std::string_view kIndent = "　";  // ideographic space U+3000
constexpr std::string_view kComma = "、";
constexpr std::string_view kMailPrefix = "mailto:?subject=【Tarvola】&body=";
constexpr std::string_view kMailLineEnd = "%0D%0A";

// Concatenates the pieces of one line.
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string line;
  for (std::string_view piece : pieces) line += piece;
  return line;
}

// Appends `text` with the characters that carry meaning inside a mailto: address encoded.
void AppendMailBodyText(std::string& address, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        address += "%26";
        break;
      case '%':
        address += "%25";
        break;
      case '#':
        address += "%23";
        break;
      case '\r':
        address += "%0D";
        break;
      case '\n':
        address += "%0A";
        break;
      default:
        address += c;
    }
  }
}

// The length of a character at the start of `text` that may break a line or cut a text short
// (codes 0 to 31, U+0085 NEXT LINE, U+2028 LINE SEPARATOR, U+2029 PARAGRAPH SEPARATOR), or 0.
std::size_t LineBreakingLength(std::string_view text) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byteAt(0) < 0x20) return 1;
  if (text.starts_with("\xC2\x85")) return 2;
  if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9")) return 3;
  return 0;
}

// The line with each such character turned into a blank, so that it stays one line wherever
// it goes.
std::string OnOneLine(std::string_view line) {
  std::string result;
  result.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    if (const std::size_t length = LineBreakingLength(line.substr(i))) {
      result += ' ';
      i += length;
    } else {
      result += line[i++];
    }
  }
  return result;
}

}  // namespace

ReportLines BuildReport(const ComparisonForm& form, std::string_view timestamp) {
  const auto text = [&form](EditId edit) -> std::string_view { return form.Edit(edit).text; };
  const auto caption = [&form](LabelId label) -> std::string_view {
    return form.Label(label).caption;
  };

  ReportLines lines;
  lines[0] = timestamp;
  lines[2] = Join({form_texts::GroupBox1, kComma});
  lines[3] =
      Join({kIndent, text(EditId::LabeledEdit1), form_texts::LabeledEdit1, form.TripKind().text,
            text(EditId::LabeledEdit2), form_texts::LabeledEdit2, caption(LabelId::Label1)});
  lines[5] = Join({form_texts::GroupBox2, kComma});
  if (form.RadioButton1().checked) {
    lines[6] = Join({kIndent, text(EditId::LabeledEdit3), form_texts::LabeledEdit3,
                     text(EditId::LabeledEdit4), form_texts::LabeledEdit4});
  } else {
    lines[6] = Join({kIndent, text(EditId::LabeledEdit6), form_texts::LabeledEdit6,
                     text(EditId::LabeledEdit4), form_texts::LabeledEdit4});
  }
  lines[7] = Join({kIndent, caption(LabelId::Label2)});
  lines[8] = Join({kIndent, caption(LabelId::Label4)});
  lines[10] = Join({form_texts::GroupBox3, kComma});
  lines[11] = Join({kIndent, caption(LabelId::Label3)});
  lines[12] = Join({kIndent, caption(LabelId::Label5)});
  lines[14] = form.Button1().caption;
  lines[16] = form_texts::ProductFooter();
  // Texts loaded from a data file may hold any character.
  for (std::string& line : lines) line = OnOneLine(line);
  return lines;
}

std::string ReportText(const ReportLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string ReportMailAddress(const ReportLines& lines) {
  std::string address(kMailPrefix);
  for (const std::string& line : lines) {
    AppendMailBodyText(address, line);
    address += kMailLineEnd;
  }
  return address;
}

}  // namespace tarvola
