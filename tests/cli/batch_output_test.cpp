// The batch table's output held once: the growing text keeps every byte across its growth, and
// the built companion's peak memory stays within the table's size and the list's plus a few MB.
#include "cli/growing_text.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tarvola {
namespace {

// The companion's exit status and its peak resident memory in bytes.
struct CompanionRun {
  int status = -1;
  long peakBytes = 0;
};

// Runs the companion with `arguments`. A child starts with its parent's peak as its own, so the
// tests here that take memory themselves come after this one.
CompanionRun RunCompanion(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), TARVOLA_CLI);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  CompanionRun run;
  pid_t child = 0;
  if (posix_spawn(&child, TARVOLA_CLI, nullptr, nullptr, argv.data(), environ) != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakBytes = usage.ru_maxrss * 1024L;  // kilobytes on Linux
  return run;
}

// A table many times the list's size: 60,000 refused routes, each a full row with its error.
// The JSON table was once held about four times over (the array, the array again inside the
// document, the document again with its line end), and either table twice while it grew.
TEST(BatchOutputTest, PeakMemoryStaysWithinTheTableAndTheList) {
#ifdef TARVOLA_SANITIZE
  GTEST_SKIP() << "the sanitizers' own memory would be measured";
#endif
  TemporaryFolder folder;
  const std::string list = folder.Path("routes.csv");
  std::string rows = "trips\n";
  for (int i = 0; i < 60'000; ++i) rows += "0\n";
  WriteBytes(list, rows);
  constexpr long kFewMegabytes = 8L * 1024 * 1024;
  for (const bool json : {true, false}) {
    SCOPED_TRACE(json ? "JSON" : "CSV");
    const std::string table = folder.Path(json ? "table.json" : "table.csv");
    std::vector<std::string> arguments = {"batch", list, "-o", table};
    if (json) arguments.push_back("--json");
    const CompanionRun run = RunCompanion(arguments);
    ASSERT_EQ(run.status, 0);
    const auto tableBytes = static_cast<long>(std::filesystem::file_size(table));
    const auto listBytes = static_cast<long>(std::filesystem::file_size(list));
    EXPECT_GT(tableBytes, 4'000'000L);
    EXPECT_LE(run.peakBytes, tableBytes + listBytes + kFewMegabytes)
        << "table " << tableBytes << " bytes, list " << listBytes << " bytes";
  }
}

TEST(GrowingTextTest, KeepsEveryByteAcrossItsGrowth) {
  GrowingText text;
  std::string expected;
  EXPECT_TRUE(text.View().empty());
  text.Append("");
  // Pieces of every length up to 1,000, 4 MB in all: past the first buffer and many growths.
  for (std::size_t i = 0; expected.size() < 4u * 1024 * 1024; ++i) {
    const std::string piece(i % 1000, static_cast<char>('a' + i % 26));
    text.Append(piece);
    expected += piece;
  }
  ASSERT_EQ(text.View().size(), expected.size());
  EXPECT_TRUE(text.View() == expected);
}

}  // namespace
}  // namespace tarvola
