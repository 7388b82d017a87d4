// The companion's command line and output streams, the same bytes on every system: arguments as
// UTF-8, and on Windows binary streams and the console written as UTF-16.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

// The arguments after the program name, as UTF-8. On Windows they are read as UTF-16 from the
// command line, so that any file name arrives whatever the code page; elsewhere they are `argv`.
std::vector<std::string> CliArguments(int argc, char** argv);

// On Windows puts standard output and standard error into binary mode (no CR added before LF).
void PrepareCliStreams();

// Writes `bytes` (UTF-8, or CP932 when `cp932`) to `stream`. A Windows console gets the text
// through WriteConsoleW so that Japanese shows right; a file or a pipe gets the bytes unchanged.
void WriteCliStream(std::FILE* stream, std::string_view bytes, bool cp932 = false);

}  // namespace tarvola
