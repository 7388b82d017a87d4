// Windows only: runs a disabled test case of the running test program in a process of its own,
// for tests that need a second process (the POSIX tests fork instead).
#pragma once

#ifdef _WIN32

#include <windows.h>

#include <string>

namespace tarvola {

// A child process running only the test case `testName` ("Suite.DISABLED_Case") of this test
// program, with the environment variable `name` (if any) set to `value`; ended and waited for at
// the end.
// The child is detached from any console: Wine gives a child started without a window a console
// host of its own, which may outlive the child when it is killed and keep the test runner's
// output pipe open, so that the test program never seems to end.
class ChildTestProcess {
 public:
  explicit ChildTestProcess(const std::string& testName, const std::string& name = {},
                            const std::string& value = {}) {
    static int count = 0;
    const std::string readyName = "Local\\tarvola-test-ready-" +
                                  std::to_string(GetCurrentProcessId()) + "-" +
                                  std::to_string(++count);
    ready_ = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
    if (!name.empty()) SetEnvironmentVariableA(name.c_str(), value.c_str());
    SetEnvironmentVariableA(kReadyVariable, readyName.c_str());
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring filter(testName.begin(), testName.end());
    std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_also_run_disabled_tests" +
                           L" --gtest_filter=" + filter;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                       nullptr, &startup, &process)) {
      CloseHandle(process.hThread);
      process_ = process.hProcess;
      id_ = process.dwProcessId;
    }
    if (!name.empty()) SetEnvironmentVariableA(name.c_str(), nullptr);
    SetEnvironmentVariableA(kReadyVariable, nullptr);
  }
  ~ChildTestProcess() {
    Kill();
    if (process_ != nullptr) CloseHandle(process_);
    if (ready_ != nullptr) CloseHandle(ready_);
  }
  ChildTestProcess(const ChildTestProcess&) = delete;
  ChildTestProcess& operator=(const ChildTestProcess&) = delete;

  // Called by the child: tells the parent that it has got where it was to get.
  static void SignalReady() {
    char name[MAX_PATH] = {};
    if (GetEnvironmentVariableA(kReadyVariable, name, MAX_PATH) == 0) return;
    if (const HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name)) {
      SetEvent(event);
      CloseHandle(event);
    }
  }

  // Waits until the child has called SignalReady; false when it ended first or took too long.
  bool WaitUntilReady(DWORD milliseconds = 60000) {
    if (process_ == nullptr || ready_ == nullptr) return false;
    const HANDLE handles[] = {ready_, process_};
    return WaitForMultipleObjects(2, handles, FALSE, milliseconds) == WAIT_OBJECT_0;
  }

  bool Started() const { return process_ != nullptr; }
  DWORD Id() const { return id_; }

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
  static constexpr const char* kReadyVariable = "TARVOLA_CHILD_READY";

  HANDLE process_ = nullptr;
  HANDLE ready_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace tarvola

#endif
