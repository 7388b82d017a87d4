// The executable's path and the system clock.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "platform/system/clock.h"
#include "platform/system/executable_path.h"

namespace tarvola {
namespace {

TEST(ExecutablePathTest, NamesThisTestProgram) {
  const std::filesystem::path path = ExecutablePath();
  EXPECT_TRUE(path.is_absolute()) << path;
#ifdef _WIN32
  EXPECT_EQ(path.filename(), "platform_system_tests.exe");
#else
  EXPECT_EQ(path.filename(), "platform_system_tests");
#endif
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(SystemClockTest, GivesTheLocalTime) {
  const std::time_t before = std::time(nullptr);
  // Now is taken between two readings of std::time, so its local fields must convert back into
  // that window.
  const LocalDateTime now = SystemClock().Now();
  const std::time_t after = std::time(nullptr);

  std::tm local{};
  // std::tm counts years from 1900 and months from 0, hence the offsets.
  local.tm_year = now.year - 1900;
  local.tm_mon = now.month - 1;
  local.tm_mday = now.day;
  local.tm_hour = now.hour;
  local.tm_min = now.minute;
  local.tm_sec = now.second;
  // A value of -1 lets mktime decide daylight saving itself, so fields taken on either side of a
  // change still convert.
  local.tm_isdst = -1;
  const std::time_t clockTime = std::mktime(&local);
  // One second of slack allows for the clock and std::time rounding to whole seconds differently.
  EXPECT_GE(clockTime, before - 1);
  EXPECT_LE(clockTime, after + 1);
}

}  // namespace
}  // namespace tarvola
