// A text between double quotes, as the messages about refused values show it.
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

// `text` between double quotes, as it is: "\"abc\"".
std::string Quoted(std::string_view text);

}  // namespace tarvola
