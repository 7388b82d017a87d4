// The companion's arguments and streams: plain argv and fwrite, and on Windows the UTF-16 command
// line, binary mode and WriteConsoleW.
#include "cli/cli_streams.h"

#ifdef _WIN32
#include "platform/system/cp932.h"
#include "platform/system/win32_text.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>
#endif

namespace tarvola {

#ifdef _WIN32
// Windows ignores `argc` and `argv` and splits the UTF-16 command line itself, dropping entry 0,
// the program name. When CommandLineToArgvW returns nullptr the list is empty. LocalFree releases
// the array it allocated.
std::vector<std::string> CliArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

void PrepareCliStreams() {
  // In binary mode the C runtime writes each "\n" as one byte instead of CR LF, so a file or pipe
  // gets the same bytes as on other systems.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void WriteCliStream(std::FILE* stream, std::string_view bytes, bool cp932) {
  // Only stderr selects the error handle; any other stream is matched to standard output.
  const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console handle. Output redirected to a file or pipe falls
  // through to fwrite with the bytes unchanged.
  if (handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode)) {
    // Bytes still buffered in the C stream are flushed first, so they reach the console before
    // this text.
    std::fflush(stream);
    // CP932 bytes are turned into UTF-8 first, and UTF-8 into the UTF-16 WriteConsoleW takes.
    const std::wstring text = WideFromUtf8(cp932 ? Cp932ToUtf8(bytes) : std::string(bytes));
    DWORD written = 0;
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}
#else
// Entry 0, the program name, is dropped, and the remaining arguments are passed on as they are.
std::vector<std::string> CliArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareCliStreams() {}

void WriteCliStream(std::FILE* stream, std::string_view bytes, bool) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}
#endif

}  // namespace tarvola
