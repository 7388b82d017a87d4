// The single-instance guard: one holder per name, activation requests, stale locks and sockets.
#include "platform/system/instance_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvola {
namespace {

namespace fs = std::filesystem;

class InstanceGuardTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "instance-guard-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string folder_;
};

// A process of its own that takes the guard for `name` in `folder` and holds it until killed.
class HoldingProcess {
 public:
  HoldingProcess(const std::string& name, const std::string& folder) {
    int channel[2];
    if (pipe(channel) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(channel[0]);
      InstanceGuard guard(name, folder);
      const char outcome = guard.Acquire() == InstanceGuardOutcome::Acquired ? 'A' : 'x';
      if (write(channel[1], &outcome, 1) != 1) _exit(1);
      pause();
      _exit(0);
    }
    close(channel[1]);
    char outcome = 0;
    acquired_ = pid_ > 0 && read(channel[0], &outcome, 1) == 1 && outcome == 'A';
    close(channel[0]);
  }
  ~HoldingProcess() { Kill(); }

  bool Acquired() const { return acquired_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool acquired_ = false;
};

// Connects to the guard's socket as another program would and sends `bytes`.
void SendToSocket(const std::string& path, const std::string& bytes) {
  const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(connection, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(write(connection, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(connection);
}

// A later start of the same name asks `running` to come forward, and `running` hears it once.
void ExpectLaterStartReaches(InstanceGuard& running, const std::string& folder) {
  InstanceGuard later("tarvola", folder);
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_EQ(running.TakeActivationRequests(), 1);
}

TEST_F(InstanceGuardTest, SecondHolderOfTheSameNameIsRefusedUntilTheFirstReleases) {
  InstanceGuard first("tarvola", folder_);
  InstanceGuard second("tarvola", folder_);
  ASSERT_EQ(first.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_TRUE(fs::exists(first.SocketPath()));
  EXPECT_EQ(second.Acquire(), InstanceGuardOutcome::HeldElsewhere);

  first.Release();
  EXPECT_FALSE(fs::exists(first.SocketPath()));
  EXPECT_EQ(second.Acquire(), InstanceGuardOutcome::Acquired);
}

TEST_F(InstanceGuardTest, OtherNamesIncludingOtherLetterCaseRunAlongside) {
  InstanceGuard first("tarvola", folder_);
  InstanceGuard renamed("tarvola2", folder_);
  InstanceGuard otherCase("Tarvola", folder_);
  EXPECT_EQ(first.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(renamed.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(otherCase.Acquire(), InstanceGuardOutcome::Acquired);
}

TEST_F(InstanceGuardTest, LaterStartAsksTheRunningInstanceToComeForward) {
  InstanceGuard running("tarvola", folder_);
  InstanceGuard later("tarvola", folder_);
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  ASSERT_EQ(later.Acquire(), InstanceGuardOutcome::HeldElsewhere);
  EXPECT_EQ(running.TakeActivationRequests(), 0);

  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_EQ(running.TakeActivationRequests(), 1);
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_EQ(running.TakeActivationRequests(), 2);
}

TEST_F(InstanceGuardTest, ActivationWithoutRunningInstanceReportsFailure) {
  InstanceGuard lone("tarvola", folder_);
  EXPECT_FALSE(lone.ActivateRunningInstance());
}

TEST_F(InstanceGuardTest, ForeignMessagesDoNotActivate) {
  InstanceGuard running("tarvola", folder_);
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  const std::string foreign[] = {"hello\n", "activate", "activate now\n", "",
                                 std::string(100, 'a')};
  for (const std::string& message : foreign) {
    SendToSocket(running.SocketPath(), message);
    EXPECT_EQ(running.TakeActivationRequests(), 0) << '"' << message << '"';
  }
}

TEST_F(InstanceGuardTest, LockOfALiveProcessHoldsAndIsTakenOverOnceItDied) {
  HoldingProcess holder("tarvola", folder_);
  ASSERT_TRUE(holder.Acquired());
  InstanceGuard guard("tarvola", folder_);
  EXPECT_EQ(guard.Acquire(), InstanceGuardOutcome::HeldElsewhere);

  holder.Kill();
  EXPECT_TRUE(fs::exists(guard.LockFilePath()));
  EXPECT_TRUE(fs::exists(guard.SocketPath()));
  EXPECT_FALSE(guard.ActivateRunningInstance());
  // The socket the dead holder left behind is replaced: a later start reaches the new instance.
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
  ExpectLaterStartReaches(guard, folder_);
}

TEST_F(InstanceGuardTest, FileLeftAtTheSocketPathIsReplaced) {
  InstanceGuard running("tarvola", folder_);
  std::ofstream(running.SocketPath()) << "left over";
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  ExpectLaterStartReaches(running, folder_);
}

TEST_F(InstanceGuardTest, ProgramsStartedByTheInstanceDoNotKeepItsLock) {
  InstanceGuard running("tarvola", folder_);
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  // The pipe's writing end closes when the child has replaced itself by the program.
  int execDone[2];
  ASSERT_EQ(pipe2(execDone, O_CLOEXEC), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(execDone[1]);
  char ignored;
  ASSERT_EQ(read(execDone[0], &ignored, 1), 0);
  close(execDone[0]);
  running.Release();

  InstanceGuard next("tarvola", folder_);
  EXPECT_EQ(next.Acquire(), InstanceGuardOutcome::Acquired);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST_F(InstanceGuardTest, UnusableFolderLetsTheStartGoAheadUnguarded) {
  InstanceGuard nowhere("tarvola", folder_ + "/missing/folder");
  EXPECT_EQ(nowhere.Acquire(), InstanceGuardOutcome::Unavailable);
  InstanceGuard noFolder("tarvola", "");
  EXPECT_EQ(noFolder.Acquire(), InstanceGuardOutcome::Unavailable);
  EXPECT_FALSE(noFolder.ActivateRunningInstance());
}

TEST(InstanceGuardPathsTest, LongAndOddNamesGiveShortFileNamesInTheFolder) {
  InstanceGuard guard(std::string(300, 'x') + "/../:\\*", "/run/x");
  EXPECT_TRUE(guard.LockFilePath().starts_with("/run/x/tarvola-"));
  EXPECT_LT(guard.SocketPath().size(), 100u);
  EXPECT_EQ(std::count(guard.SocketPath().begin(), guard.SocketPath().end(), '/'), 3);
  EXPECT_NE(InstanceGuard("tarvola", "/run/x").LockFilePath(),
            InstanceGuard("tarvolb", "/run/x").LockFilePath());
}

// The runtime folder is used only when it belongs to this user alone.
TEST_F(InstanceGuardTest, DefaultFolderIsAPrivateRuntimeFolder) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedValue = saved != nullptr ? saved : "";
  const std::string runtime = folder_ + "/runtime";
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  EXPECT_EQ(InstanceGuard::DefaultFolder(), runtime);

  chmod(runtime.c_str(), 0755);
  EXPECT_NE(InstanceGuard::DefaultFolder(), runtime);
  if (saved != nullptr) {
    setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace
}  // namespace tarvola
