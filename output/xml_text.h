// Text inside an XML document (the SVG pictures): the characters that markup would take escaped.
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// `text` with <, >, & and " written as entities.
std::string XmlText(std::string_view text);

}  // namespace tarvola
