// Windows only: UTF-8 text and paths to the UTF-16 of the wide Win32 calls and back, and Win32
// error codes as the errno values the rest of the program reports.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace tarvola {

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

// The errno value for a Win32 error code (GetLastError), so that a failure reads the same as on
// other systems; EIO for codes without a counterpart.
int ErrnoFromWin32(unsigned long win32Error);

}  // namespace tarvola

#endif
