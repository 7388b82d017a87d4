// The single-instance guard on Windows: one owner of the named mutex per name, a later start in
// another process asks the running instance forward, and the mutex of an ended owner is taken.
#include "platform/system/instance_guard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/win32_process.h"

namespace tarvola {
namespace {

// The session's namespace, where the program's guard lies.
const std::string kSession = InstanceGuard::DefaultFolder("");

// A name of its own for each run, so that runs side by side do not meet.
std::string UniqueName(const std::string& base) {
  return base + "-" + std::to_string(GetCurrentProcessId());
}

// Run only as the child of the tests below: a later start of the instance named in the
// environment, which must find it held and ask it forward.
TEST(InstanceGuardChild, DISABLED_LaterStartAsksForward) {
  const char* name = std::getenv("TARVOLA_GUARD_NAME");
  ASSERT_NE(name, nullptr);
  InstanceGuard guard(name, kSession);
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::HeldElsewhere);
  ASSERT_TRUE(guard.ActivateRunningInstance());
}

// Run only as the child of the tests below: takes the guard and holds it until ended.
TEST(InstanceGuardChild, DISABLED_HoldsUntilKilled) {
  const char* name = std::getenv("TARVOLA_GUARD_NAME");
  ASSERT_NE(name, nullptr);
  InstanceGuard guard(name, kSession);
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
  ChildTestProcess::SignalReady();
  Sleep(INFINITE);
}

TEST(InstanceGuardWin32Test, ALaterStartInAnotherProcessIsRefusedAndAsksForward) {
  const std::string name = UniqueName("Tarvola.exe");
  InstanceGuard guard(name, kSession);
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(guard.TakeActivationRequests(), 0);

  ChildTestProcess later("InstanceGuardChild.DISABLED_LaterStartAsksForward", "TARVOLA_GUARD_NAME",
                         name);
  ASSERT_TRUE(later.Started());
  EXPECT_EQ(later.Wait(), 0);
  EXPECT_EQ(guard.TakeActivationRequests(), 1);
  EXPECT_EQ(guard.TakeActivationRequests(), 0) << "each request is seen once";
  EXPECT_NE(guard.ActivationEvent(), nullptr);

  guard.Release();
  EXPECT_FALSE(guard.ActivateRunningInstance()) << "no instance runs any more";
  InstanceGuard next(name, kSession);
  EXPECT_EQ(next.Acquire(), InstanceGuardOutcome::Acquired);
}

TEST(InstanceGuardWin32Test, OtherNamesIncludingOtherLetterCaseRunAlongside) {
  InstanceGuard first(UniqueName("Tarvola.exe"), kSession);
  InstanceGuard copy(UniqueName("Tarvola - copy.exe"), kSession);
  InstanceGuard otherCase(UniqueName("TARVOLA.EXE"), kSession);
  EXPECT_EQ(first.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(copy.Acquire(), InstanceGuardOutcome::Acquired);
  EXPECT_EQ(otherCase.Acquire(), InstanceGuardOutcome::Acquired);
}

TEST(InstanceGuardWin32Test, TheGuardOfAKilledInstanceIsTakenOver) {
  const std::string name = UniqueName("killed.exe");
  ChildTestProcess holder("InstanceGuardChild.DISABLED_HoldsUntilKilled", "TARVOLA_GUARD_NAME",
                          name);
  ASSERT_TRUE(holder.WaitUntilReady());
  InstanceGuard guard(name, kSession);
  ASSERT_EQ(guard.Acquire(), InstanceGuardOutcome::HeldElsewhere);

  holder.Kill();
  EXPECT_EQ(guard.Acquire(), InstanceGuardOutcome::Acquired);
}

TEST(InstanceGuardWin32Test, NoNamespaceLetsTheStartGoAheadUnguarded) {
  InstanceGuard guard("Tarvola.exe", "");
  EXPECT_EQ(guard.Acquire(), InstanceGuardOutcome::Unavailable);
  EXPECT_FALSE(guard.ActivateRunningInstance());
}

}  // namespace
}  // namespace tarvola
