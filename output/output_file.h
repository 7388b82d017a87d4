// Writing the report and the worksheet to the file the user chose: CP932 with the line ends the
// text already holds, no byte-order mark, the whole file replaced in one step.
#pragma once

#include "platform/system/failure.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

// Converts `utf8Text` to CP932 (a character CP932 cannot hold becomes "?") and replaces the file
// at `path` (file-name bytes) with it. On failure an existing file is left exactly as it was. Gives
// nothing when the file was written.
std::optional<Failure> WriteOutputFile(const std::string& path, std::string_view utf8Text);

}  // namespace tarvola
