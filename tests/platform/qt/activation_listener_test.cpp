// The activation listener: a later start's request reaches the running instance's event loop.
#include "platform/qt/activation_listener.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace tarvola {
namespace {

#ifdef _WIN32
// On Windows the guard lives in the session's namespace, shared by every program of the user: the
// name is this test's own.
std::string GuardName() {
  return "tarvola-listener-test-" + std::to_string(QCoreApplication::applicationPid());
}
std::string GuardFolder(const QTemporaryDir&) {
  return "Local";
}
#else
std::string GuardName() {
  return "tarvola";
}
std::string GuardFolder(const QTemporaryDir& folder) {
  return folder.path().toStdString();
}
#endif

// A running instance in a folder of its own, counting the activations its listener hears.
class ListeningInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_EQ(running_.Acquire(), InstanceGuardOutcome::Acquired);
    listener_ = std::make_unique<ActivationListener>(running_, [this] { ++activations_; });
  }
  bool WaitForActivations(int count) {
    return QTest::qWaitFor([this, count] { return activations_ == count; }, 5000);
  }

  QTemporaryDir folder_;
  InstanceGuard running_{GuardName(), GuardFolder(folder_)};
  int activations_ = 0;
  std::unique_ptr<ActivationListener> listener_;
};

TEST_F(ListeningInstanceTest, EveryRequestOfALaterStartRunsTheHandlerOnce) {
  InstanceGuard later(GuardName(), GuardFolder(folder_));
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(WaitForActivations(1));
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(WaitForActivations(2));
  QTest::qWait(100);
  EXPECT_EQ(activations_, 2);
}

#ifndef _WIN32
// A client that sends its request in pieces never holds up the event loop: the handler runs when
// the last piece comes, and the loop went on in between.
TEST_F(ListeningInstanceTest, ARequestSentInPiecesIsHeardWithoutHoldingUpTheLoop) {
  const int client = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(client, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, running_.SocketPath().c_str());
  ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  for (const char byte : std::string_view("activate\n")) {
    ASSERT_EQ(send(client, &byte, 1, MSG_NOSIGNAL), 1);
    QTest::qWait(30);
  }
  EXPECT_TRUE(WaitForActivations(1));
  close(client);
}
#endif

TEST(ActivationListenerTest, GuardThatDoesNotListenIsLeftAlone) {
  InstanceGuard unguarded("tarvola", "");
  ASSERT_EQ(unguarded.Acquire(), InstanceGuardOutcome::Unavailable);
  int activations = 0;
  const ActivationListener listener(unguarded, [&activations] { ++activations; });
  QTest::qWait(50);
  EXPECT_EQ(activations, 0);
}

}  // namespace
}  // namespace tarvola
