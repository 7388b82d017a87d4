// Escaping text for XML.
#include "output/xml_text.h"

namespace tarvola {

// Each byte is taken alone, so UTF-8 sequences pass through unchanged; an apostrophe is left as it
// is.
std::string XmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace tarvola
