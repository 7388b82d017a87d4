// The single-instance guard: one holder per name, activation requests, stale locks and sockets.
#include "platform/qt/single_instance_guard.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tarvola {
namespace {

// Each test gets its own temporary folder, so lock files and sockets from other tests or from a
// running copy of the program cannot interfere.
class SingleInstanceGuardTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QTemporaryDir folder_;
};

// Two guards with the same name and folder stand for two starts of the program. Release removes
// the socket file, after which the second guard can acquire.
TEST_F(SingleInstanceGuardTest, SecondHolderOfTheSameNameIsRefusedUntilTheFirstReleases) {
  SingleInstanceGuard first(QStringLiteral("tarvola"), folder_.path());
  SingleInstanceGuard second(QStringLiteral("tarvola"), folder_.path());
  ASSERT_EQ(first.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(second.Acquire(), InstanceGuardOutcome::HeldElsewhere);

  first.Release();
  EXPECT_FALSE(QFile::exists(first.SocketPath()));
  EXPECT_EQ(second.Acquire(), InstanceGuardOutcome::Acquired);
}

// Names are compared exactly, so an added suffix or a different letter case gets its own lock and
// socket.
TEST_F(SingleInstanceGuardTest, OtherNamesIncludingOtherLetterCaseRunAlongside) {
  SingleInstanceGuard first(QStringLiteral("tarvola"), folder_.path());
  SingleInstanceGuard renamed(QStringLiteral("tarvola2"), folder_.path());
  SingleInstanceGuard otherCase(QStringLiteral("Tarvola"), folder_.path());
  EXPECT_EQ(first.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(renamed.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(otherCase.Acquire(), InstanceGuardOutcome::Acquired);
}

// Each ActivateRunningInstance call sends one request. The handler runs from the event loop, so
// the test waits up to 5 s for the count to reach 1 and then 2.
TEST_F(SingleInstanceGuardTest, LaterStartAsksTheRunningInstanceToComeForward) {
  SingleInstanceGuard running(QStringLiteral("tarvola"), folder_.path());
  SingleInstanceGuard later(QStringLiteral("tarvola"), folder_.path());
  int activations = 0;
  running.SetActivationHandler([&activations] { ++activations; });
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  ASSERT_EQ(later.Acquire(), InstanceGuardOutcome::HeldElsewhere);

  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }, 5000));
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 2; }, 5000));
}

// With nothing listening on the socket, activation reports false.
TEST_F(SingleInstanceGuardTest, ActivationWithoutRunningInstanceReportsFailure) {
  SingleInstanceGuard lone(QStringLiteral("tarvola"), folder_.path());
  EXPECT_FALSE(lone.ActivateRunningInstance());
}

// A client that connects and writes something other than the guard's request does not trigger
// activation. The 200 ms wait gives the server time to read the message.
TEST_F(SingleInstanceGuardTest, ForeignMessagesDoNotActivate) {
  SingleInstanceGuard running(QStringLiteral("tarvola"), folder_.path());
  int activations = 0;
  running.SetActivationHandler([&activations] { ++activations; });
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);

  QLocalSocket stranger;
  stranger.connectToServer(running.SocketPath());
  ASSERT_TRUE(stranger.waitForConnected(2000));
  stranger.write("hello\n");
  ASSERT_TRUE(stranger.waitForBytesWritten(2000));
  QTest::qWait(200);
  EXPECT_EQ(activations, 0);
}

// A lock file as QLockFile writes it, on behalf of process `pid` running program `name`.
void WriteLockFileOf(const QString& path, qint64 pid, const QString& name) {
  // The file holds the pid, the program name and this machine's host name, one per line.
  QFile lock(path);
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(pid) + '\n' + name.toUtf8() + '\n' +
             QSysInfo::machineHostName().toUtf8() + '\n');
}

// A lock naming a live sleep process makes Acquire report HeldElsewhere. After the process is
// killed and reaped, the same lock file is treated as stale and taken over.
TEST_F(SingleInstanceGuardTest, LockOfALiveProcessHoldsAndIsTakenOverOnceItDied) {
  SingleInstanceGuard guard(QStringLiteral("tarvola"), folder_.path());
  QProcess holder;
  holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(holder.waitForStarted());
  WriteLockFileOf(guard.LockFilePath(), holder.processId(), QStringLiteral("sleep"));
  EXPECT_EQ(guard.Acquire(), InstanceGuardOutcome::HeldElsewhere);

  holder.kill();
  ASSERT_TRUE(holder.waitForFinished());
  EXPECT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
}

// A plain file at the socket path stands for a socket left by a dead instance. Acquire must
// replace it so that a later start's activation reaches the new server.
TEST_F(SingleInstanceGuardTest, SocketLeftByADeadInstanceIsReplaced) {
  SingleInstanceGuard running(QStringLiteral("tarvola"), folder_.path());
  {
    QFile leftover(running.SocketPath());
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  }
  int activations = 0;
  running.SetActivationHandler([&activations] { ++activations; });
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);

  SingleInstanceGuard later(QStringLiteral("tarvola"), folder_.path());
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }, 5000));
}

// A missing folder or an empty folder path gives Unavailable, not HeldElsewhere.
TEST_F(SingleInstanceGuardTest, UnusableFolderLetsTheStartGoAheadUnguarded) {
  SingleInstanceGuard nowhere(QStringLiteral("tarvola"), folder_.filePath("missing/folder"));
  EXPECT_EQ(nowhere.Acquire(), InstanceGuardOutcome::Unavailable);
  SingleInstanceGuard noFolder(QStringLiteral("tarvola"), QString());
  EXPECT_EQ(noFolder.Acquire(), InstanceGuardOutcome::Unavailable);
}

// Only paths are computed, so /run/x need not exist. A 300-character name full of slashes, dots
// and other special characters still yields a "tarvola-" file directly in the folder and a socket
// path under 100 characters with exactly three slashes. Unix local socket addresses have a small
// length limit.
TEST(SingleInstanceGuardPathsTest, LongAndOddNamesGiveShortFileNamesInTheFolder) {
  SingleInstanceGuard guard(QString(300, u'x') + QStringLiteral("/../:\\*"),
                            QStringLiteral("/run/x"));
  EXPECT_TRUE(guard.LockFilePath().startsWith(QStringLiteral("/run/x/tarvola-")));
  EXPECT_LT(guard.SocketPath().size(), 100);
  EXPECT_EQ(guard.SocketPath().count(u'/'), 3);
}

}  // namespace
}  // namespace tarvola
