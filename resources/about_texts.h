// The maker's details shown in the About box. The home page address (HomePageAddress, from
// project_info.h) is also what the home page command opens; the AppStream metainfo
// (org.example.tarvola.metainfo.xml) repeats it.
#pragma once

#include "resources/project_info.h"

#include <string_view>

namespace tarvola {

// The maker's notice of rights, one line.
inline constexpr std::string_view RightsNotice = "Copyright (C) The Tarvola Authors";

// The maker's e-mail address, one line.
inline constexpr std::string_view ContactAddress = "tarvola@example.org";

}  // namespace tarvola
