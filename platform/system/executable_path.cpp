// The executable's path from /proc/self/exe, else from the name the program was started by; on
// Windows from GetModuleFileNameW.
#include "platform/system/executable_path.h"

#ifdef _WIN32
#include "platform/system/win32_text.h"

#include <windows.h>
#else
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace tarvola {

#ifdef _WIN32
std::string ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  while (true) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return Utf8FromWide(buffer);
    }
    buffer.resize(buffer.size() * 2);  // cut short: try a larger buffer
  }
}
#else
namespace {

std::string ResolvedPath(const char* path) {
  char* resolved = realpath(path, nullptr);
  if (resolved == nullptr) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::string FromProcSelfExe() {
  std::string buffer(256, '\0');
  while (true) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  // An executable replaced on disk while running (an update) reads "<path> (deleted)".
  constexpr std::string_view kDeletedMark = " (deleted)";
  struct stat status {};
  if (std::string_view(buffer).ends_with(kDeletedMark) && stat(buffer.c_str(), &status) != 0) {
    buffer.resize(buffer.size() - kDeletedMark.size());
  }
  return buffer;
}

// The file name the program was started by, resolved against the current folder.
std::string FromExecutionName() {
  const auto* name = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  return name != nullptr ? ResolvedPath(name) : std::string();
}

}  // namespace

std::string ExecutablePath() {
  std::string path = FromProcSelfExe();
  if (path.empty()) path = FromExecutionName();
  return path;
}

#endif

}  // namespace tarvola
