// The activation listener: a later start's request reaches the running instance's event loop.
#include "platform/qt/activation_listener.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTest>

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
