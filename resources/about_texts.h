// The maker's details shown in the About box; the home page address is also what the home page
// command opens. The AppStream metainfo (org.example.tarvola.metainfo.xml) repeats the address.
#pragma once

#include <string_view>

namespace tarvola {

// The maker's notice of rights, one line.
inline constexpr std::string_view RightsNotice = "Copyright (C) The Tarvola Authors";

// The maker's e-mail address, one line.
inline constexpr std::string_view ContactAddress = "tarvola@example.org";

// The home page: an absolute web address.
inline constexpr std::string_view HomePageAddress = "https://tarvola.example.org/";

}  // namespace tarvola
