// Writing the report and the worksheet to the file the user chose: CP932 with the line ends the
// text already holds, no byte-order mark, the whole file replaced in one step.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tarvola {

// Converts `utf8Text` to CP932 (a character CP932 cannot hold becomes "?") and replaces the file
// at `path` (UTF-8) with it. On failure an existing file is left exactly as it was and the
// result is the system's error.
std::error_code WriteOutputFile(const std::string& path, std::string_view utf8Text);

// The error box text for an output file that could not be written:
// ファイル "<path>" を作成できません。<the system's description of the error>
std::string OutputFileErrorText(std::string_view shownPath, std::error_code error);

}  // namespace tarvola
