// What the Windows tests take for granted: under Wine they run with the code pages of a Japanese
// Windows, and the child processes they start leave no console host behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <string>

#include "tests/support/win32_process.h"

namespace tarvola {
namespace {

bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The console hosts (conhost.exe) started by `parent`.
int ConsoleHostsOf(DWORD parent) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID == parent && _wcsicmp(entry.szExeFile, L"conhost.exe") == 0) {
      ++count;
    }
  }
  CloseHandle(snapshot);
  return count;
}

// The byte comparisons with Linux (CP932 tables, the companion's files) stand for a Japanese
// Windows: Wine takes its code pages from the locale the toolchain file gives it, whatever the
// caller's locale is.
TEST(Win32TestEnvironmentTest, UnderWineTheCodePagesAreJapanese) {
  if (!RunsUnderWine()) GTEST_SKIP() << "the code pages of this Windows are its own";
  EXPECT_EQ(GetACP(), 932u);
  EXPECT_EQ(GetOEMCP(), 932u);
}

// Run only as the child of the next test: waits until it is killed.
TEST(Win32ChildProcess, DISABLED_WaitsUntilKilled) {
  ChildTestProcess::SignalReady();
  Sleep(INFINITE);
}

// A console host of a killed child would keep the test runner's output pipe open, and the test
// program would seem to hang after its last case.
TEST(Win32TestEnvironmentTest, AChildProcessRunsWithoutAConsoleHost) {
  ChildTestProcess child("Win32ChildProcess.DISABLED_WaitsUntilKilled");
  ASSERT_TRUE(child.WaitUntilReady());
  EXPECT_EQ(ConsoleHostsOf(child.Id()) + ConsoleHostsOf(GetCurrentProcessId()), 0);
}

}  // namespace
}  // namespace tarvola
