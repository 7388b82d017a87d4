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
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

// The files are named by a digest of the name, and the socket is reached through the open
// folder, so that neither an odd name nor a deep folder gets in the way.
TEST_F(InstanceGuardTest, LongAndOddNamesAndDeepFoldersWork) {
  std::string deep = folder_;
  while (deep.size() < 150) deep += "/deeper-folder";
  ASSERT_TRUE(fs::create_directories(deep));
  fs::permissions(deep, fs::perms::owner_all);
  const std::string odd = std::string(300, 'x') + "/../:\\*";
  InstanceGuard guard(odd, deep);
  const std::string lockFile = guard.LockFilePath();
  EXPECT_TRUE(lockFile.starts_with(deep + "/tarvola-"));
  EXPECT_EQ(lockFile.find('/', deep.size() + 1), std::string::npos) << lockFile;
  EXPECT_NE(InstanceGuard("tarvola", deep).LockFilePath(),
            InstanceGuard("tarvolb", deep).LockFilePath());
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
  InstanceGuard later(odd, deep);
  EXPECT_EQ(later.Acquire(), InstanceGuardOutcome::HeldElsewhere);
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_EQ(guard.TakeActivationRequests(), 1);
}

// The folder is made when missing, readable by the user alone, with the folders above it. One
// that another user may enter or own, or a file in its place, leaves the guard unavailable: the
// start goes ahead unguarded rather than share a lock that someone else can take.
TEST_F(InstanceGuardTest, TheFolderIsMadePrivateAndOneThatIsNotOursIsRefused) {
  const std::string made = folder_ + "/home/.config/tarvola/instance";
  InstanceGuard guard("tarvola", made);
  EXPECT_EQ(guard.Folder(), made);
  struct stat status {};
  ASSERT_EQ(stat(made.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
  ExpectLaterStartReaches(guard, made);

  const std::string unusable = folder_ + "/unusable";
  const struct {
    const char* name;
    bool needsRoot;  // to give a folder away
    std::function<void()> make;
  } cases[] = {
      {"open to others", false,
       [&] {
         ASSERT_EQ(mkdir(unusable.c_str(), 0700), 0);
         ASSERT_EQ(chmod(unusable.c_str(), 0755), 0);
       }},
      {"another user's", true,
       [&] {
         ASSERT_EQ(mkdir(unusable.c_str(), 0700), 0);
         ASSERT_EQ(chown(unusable.c_str(), 65534, 65534), 0);
       }},
      {"a file", false, [&] { std::ofstream(unusable) << "not a folder"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && geteuid() != 0) continue;
    fs::remove_all(unusable);
    c.make();
    InstanceGuard refused("tarvola", unusable);
    EXPECT_EQ(refused.Folder(), "");
    EXPECT_EQ(refused.Acquire(), InstanceGuardOutcome::Unavailable);
    EXPECT_FALSE(refused.ActivateRunningInstance());
  }
  InstanceGuard noFolder("tarvola", "");
  EXPECT_EQ(noFolder.Acquire(), InstanceGuardOutcome::Unavailable);
}

// Machines that share the folder (a home on a network share) keep their instances apart by the
// machine's name; on one machine the name keeps a second start out and reaches the first.
TEST_F(InstanceGuardTest, EachMachineSharingTheFolderRunsOneInstance) {
  InstanceGuard alpha("tarvola", folder_, "alpha");
  InstanceGuard beta("tarvola", folder_, "beta");
  ASSERT_EQ(alpha.Acquire(), InstanceGuardOutcome::Acquired);
  ASSERT_EQ(beta.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_NE(alpha.LockFilePath(), beta.LockFilePath());
  EXPECT_NE(alpha.SocketPath(), beta.SocketPath());

  InstanceGuard alphaAgain("tarvola", folder_, "alpha");
  EXPECT_EQ(alphaAgain.Acquire(), InstanceGuardOutcome::HeldElsewhere);
  EXPECT_TRUE(alphaAgain.ActivateRunningInstance());
  EXPECT_EQ(alpha.TakeActivationRequests(), 1);
  EXPECT_EQ(beta.TakeActivationRequests(), 0);

  // By default the name is this machine's.
  InstanceGuard here("tarvola", folder_);
  EXPECT_EQ(here.LockFilePath(),
            InstanceGuard("tarvola", folder_, InstanceGuard::ThisHostName()).LockFilePath());
}

// The folder is opened once: what its path leads to later does not move the lock or the socket,
// and a path that is a symbolic link is not taken.
TEST_F(InstanceGuardTest, TheFolderIsOpenedOnceAndNotThroughALink) {
  const std::string held = folder_ + "/held";
  const std::string moved = folder_ + "/moved";
  const std::string elsewhere = folder_ + "/elsewhere";
  ASSERT_EQ(mkdir(held.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  InstanceGuard running("tarvola", held);
  ASSERT_EQ(rename(held.c_str(), moved.c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.c_str(), held.c_str()), 0);

  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  const std::string lockName = fs::path(running.LockFilePath()).filename().string();
  EXPECT_TRUE(fs::exists(moved + "/" + lockName));
  EXPECT_TRUE(fs::is_empty(elsewhere));

  InstanceGuard throughLink("tarvola", held);
  EXPECT_EQ(throughLink.Folder(), "");
  EXPECT_EQ(throughLink.Acquire(), InstanceGuardOutcome::Unavailable);
  InstanceGuard later("tarvola", moved);
  EXPECT_EQ(later.Acquire(), InstanceGuardOutcome::HeldElsewhere);
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_EQ(running.TakeActivationRequests(), 1);
}

// A connection to the running instance's socket that stays open, made non-blocking.
int OpenConnection(const std::string& path) {
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(connection);
    return -1;
  }
  return connection;
}

// Whether the instance has closed the connection: it reads as ended, or as reset when the
// instance had not read what was sent.
bool ClosedByTheInstance(int connection) {
  char byte = 0;
  const ssize_t count = read(connection, &byte, 1);
  return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// Reading a request never waits for it: it is taken as its bytes arrive, and a client that sends
// nothing more is dropped once its time is up, or sooner when one too many are waiting.
TEST_F(InstanceGuardTest, RequestsAreReadAsTheyArriveAndSlowClientsAreDropped) {
  InstanceGuard running("tarvola", folder_);
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  const InstanceGuard::Clock::time_point start = InstanceGuard::Clock::now();

  const int slow = OpenConnection(running.SocketPath());
  ASSERT_GE(slow, 0);
  ASSERT_EQ(write(slow, "activ", 5), 5);
  EXPECT_EQ(running.TakeActivationRequests(start), 0);
  EXPECT_TRUE(running.AwaitsRequests());
  ASSERT_EQ(write(slow, "ate\n", 4), 4);
  EXPECT_EQ(running.TakeActivationRequests(start), 1);
  EXPECT_FALSE(running.AwaitsRequests());
  close(slow);

  std::vector<int> silent;
  for (std::size_t i = 0; i <= InstanceGuard::kMaxWaitingRequests; ++i) {
    silent.push_back(OpenConnection(running.SocketPath()));
    ASSERT_GE(silent.back(), 0);
    ASSERT_EQ(write(silent.back(), "a", 1), 1);
  }
  EXPECT_EQ(running.TakeActivationRequests(start), 0);
  EXPECT_TRUE(ClosedByTheInstance(silent.front())) << "the oldest gives way to one over the limit";
  EXPECT_EQ(std::count_if(silent.begin(), silent.end(), ClosedByTheInstance), 1);
  EXPECT_EQ(running.TakeActivationRequests(start + InstanceGuard::kRequestTime / 2), 0);
  EXPECT_TRUE(running.AwaitsRequests());
  EXPECT_EQ(running.TakeActivationRequests(start + InstanceGuard::kRequestTime), 0);
  EXPECT_FALSE(running.AwaitsRequests());
  EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), ClosedByTheInstance));
  for (const int connection : silent) close(connection);

  ExpectLaterStartReaches(running, folder_);
}

// Silent connections cannot use up the waiting slots: the oldest gives way to a newer one, and
// one whose bytes cannot begin a request is dropped at once, so a real request always comes
// through, however many silent ones came before it.
TEST_F(InstanceGuardTest, SilentConnectionsCannotKeepARealRequestOut) {
  InstanceGuard running("tarvola", folder_);
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  const InstanceGuard::Clock::time_point start = InstanceGuard::Clock::now();
  std::vector<int> silent;
  for (std::size_t i = 0; i < 2 * InstanceGuard::kMaxWaitingRequests; ++i) {
    silent.push_back(OpenConnection(running.SocketPath()));
    ASSERT_GE(silent.back(), 0);
    if (i % 2 == 0) {
      EXPECT_EQ(running.TakeActivationRequests(start), 0);
    }
  }
  const int foreign = OpenConnection(running.SocketPath());
  ASSERT_EQ(write(foreign, "GET /", 5), 5);

  InstanceGuard later("tarvola", folder_);
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_EQ(running.TakeActivationRequests(start), 1);
  EXPECT_TRUE(ClosedByTheInstance(foreign)) << "not the beginning of a request";
  EXPECT_TRUE(std::all_of(silent.begin(), silent.begin() + InstanceGuard::kMaxWaitingRequests,
                          ClosedByTheInstance))
      << "the oldest gave way";
  EXPECT_EQ(std::count_if(silent.begin(), silent.end(), ClosedByTheInstance),
            InstanceGuard::kMaxWaitingRequests);
  EXPECT_TRUE(running.AwaitsRequests());
  close(foreign);
  for (const int connection : silent) close(connection);
}

}  // namespace
}  // namespace tarvola
