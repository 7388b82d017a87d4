// The activation listener: a later start's request reaches the running instance's event loop.
#include "platform/qt/activation_listener.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <string_view>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvola {
namespace {

TEST(ActivationListenerTest, EveryRequestOfALaterStartRunsTheHandlerOnce) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  InstanceGuard running("tarvola", folder.path().toStdString());
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  int activations = 0;
  const ActivationListener listener(running, [&activations] { ++activations; });

  InstanceGuard later("tarvola", folder.path().toStdString());
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }, 5000));
  EXPECT_TRUE(later.ActivateRunningInstance());
  EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 2; }, 5000));
  QTest::qWait(100);
  EXPECT_EQ(activations, 2);
}

// A client that sends its request in pieces never holds up the event loop: the handler runs when
// the last piece comes, and the loop went on in between.
TEST(ActivationListenerTest, ARequestSentInPiecesIsHeardWithoutHoldingUpTheLoop) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  InstanceGuard running("tarvola", folder.path().toStdString());
  ASSERT_EQ(running.Acquire(), InstanceGuardOutcome::Acquired);
  int activations = 0;
  const ActivationListener listener(running, [&activations] { ++activations; });

  const int client = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(client, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, running.SocketPath().c_str());
  ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  for (const char byte : std::string_view("activate\n")) {
    ASSERT_EQ(send(client, &byte, 1, MSG_NOSIGNAL), 1);
    QTest::qWait(30);
  }
  EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }, 5000));
  close(client);
}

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
