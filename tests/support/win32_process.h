// Windows only: runs a disabled test case of the running test program in a process of its own,
// for tests that need a second process (the POSIX tests fork instead).
#pragma once

#ifdef _WIN32

#include <windows.h>

#include <string>

namespace tarvola {

// A child process running only the test case `testName` ("Suite.DISABLED_Case") of this test
// program, with the environment variable `name` set to `value`; ended and waited for at the end.
class ChildTestProcess {
 public:
  ChildTestProcess(const std::string& testName, const std::string& name, const std::string& value) {
    SetEnvironmentVariableA(name.c_str(), value.c_str());
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring filter(testName.begin(), testName.end());
    std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_also_run_disabled_tests" +
                           L" --gtest_filter=" + filter;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
      CloseHandle(process.hThread);
      process_ = process.hProcess;
    }
    SetEnvironmentVariableA(name.c_str(), nullptr);
  }
  ~ChildTestProcess() {
    Kill();
    if (process_ != nullptr) CloseHandle(process_);
  }
  ChildTestProcess(const ChildTestProcess&) = delete;
  ChildTestProcess& operator=(const ChildTestProcess&) = delete;

  bool Started() const { return process_ != nullptr; }

  // Waits for the child's end; its exit status, or -1 when it did not end in time.
  int Wait(DWORD milliseconds = 60000) {
    DWORD status = 0;
    if (process_ == nullptr || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_, &status)) {
      return -1;
    }
    return static_cast<int>(status);
  }

  // Ends the child at once, as a crash or the task manager would, and waits for it.
  void Kill() {
    if (process_ == nullptr) return;
    TerminateProcess(process_, 9);
    WaitForSingleObject(process_, INFINITE);
  }

 private:
  HANDLE process_ = nullptr;
};

}  // namespace tarvola

#endif
