// Saving data and settings files that cannot be written: refused or failed as a whole, the old
// file left byte for byte as it was, nothing left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/comparison_data.h"
#include "files/settings_file.h"
#include "platform/system/atomic_file_write.h"
#include "tests/files/data_file_fixtures.h"
#ifndef _WIN32
#include "tests/support/file_size_limit.h"
#endif

namespace tarvola {
namespace {

class FileFailuresTest : public testing::Test {
 protected:
  FileFailuresTest() {
    EnterInputs(form, {"230", 1, "10", 10, true, "10", 10, "11", 11, "", "9430"});
    WriteBytes(path, kOldBytes);
  }

  // Both kinds of save into `target`; true when both failed.
  bool BothSavesFail(const std::string& target) {
    CloseSettings close;
    close.saveState = true;
    const bool dataFailed = SaveComparisonData(target, true, form).has_value();
    const bool settingsFailed = SaveSettingsAtClose(target, close, form).has_value();
    return dataFailed && settingsFailed;
  }

  const std::string kOldBytes =
      FileBytes({"[OTHER]", "keep=" + std::string(3000, 'x'), "[DATA]", "片道料金=120"});
  TemporaryFolder folder;
  const std::string path = folder.Path("route.dat");
  ComparisonForm form;
};

TEST_F(FileFailuresTest, AReadOnlyFileIsRefusedAndKept) {
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(BothSavesFail(path));
  EXPECT_EQ(ReadBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"route.dat"});
}

TEST_F(FileFailuresTest, APathThatCannotBeReadWholeIsRefused) {
  std::filesystem::create_directory(folder.Path("folder.dat"));
  EXPECT_TRUE(BothSavesFail(folder.Path("folder.dat")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path("folder.dat")));
}

#ifndef _WIN32
TEST_F(FileFailuresTest, AFolderWithoutWriteAccessIsRefused) {
  // As root this runs again as the user nobody (files_tests.as_nobody).
  if (geteuid() == 0) GTEST_SKIP() << "running as root: the folder's permissions do not apply";
  const std::string locked = folder.Path("locked");
  std::filesystem::create_directory(locked);
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  EXPECT_TRUE(BothSavesFail(locked + "/new.dat"));
  EXPECT_TRUE(std::filesystem::is_empty(locked));
}
#endif

// The same failures where the system reports them, whoever runs the test: at the temporary file,
// half-way through the bytes, and at the final rename.
TEST_F(FileFailuresTest, AFailingStepLeavesTheOldFileAsItWas) {
  const std::pair<FileWriteStep, std::errc> faults[] = {
      {FileWriteStep::kCreateTemporary, std::errc::permission_denied},
      {FileWriteStep::kWrite, std::errc::no_space_on_device},
      {FileWriteStep::kFlush, std::errc::io_error},
      {FileWriteStep::kRename, std::errc::permission_denied},
  };
  for (const auto& [step, error] : faults) {
    const ScopedFileWriteFault fault(step, error);
    EXPECT_TRUE(BothSavesFail(path)) << static_cast<int>(step);
    EXPECT_TRUE(BothSavesFail(folder.Path("new.dat"))) << static_cast<int>(step);
    EXPECT_EQ(ReadBytes(path), kOldBytes) << static_cast<int>(step);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"route.dat"}) << static_cast<int>(step);
  }
}

#ifndef _WIN32
// A write stopped by the file size limit, in a child process so that the limit stays there.
TEST_F(FileFailuresTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  EXPECT_TRUE(SucceedsUnderFileSizeLimit(1000, [this] { return BothSavesFail(path); }))
      << "a save past the size limit was reported as done";
  EXPECT_EQ(ReadBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"route.dat"});
}
#endif

TEST(CannotWriteMessageTest, NamesThePath) {
  EXPECT_EQ(CannotWriteMessage("/home/jo/定期券.ini"), "/home/jo/定期券.ini に書き込めません");
}

}  // namespace
}  // namespace tarvola
