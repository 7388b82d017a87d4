// Tests of the output files: code page, whole-file replacement and the error text.
#include "output/output_file.h"
#include "resources/app_texts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvola {
namespace {

// Each test works in its own folder under the system temporary directory, named by the process id
// so that test processes running side by side do not share files.
class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tarvola_output_file_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Windows deletes no read-only file: the test's locked file gets its write access back first.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
    std::filesystem::remove_all(folder_);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // Reads in binary mode, so CR LF pairs come back exactly as they were written and the comparison
  // sees every byte.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

// The whole byte string is compared, so a byte order mark at the start or any translation of CR LF
// would make this fail.
TEST_F(OutputFileTest, WritesCp932WithoutByteOrderMarkAndKeepsLineEnds) {
  const std::string path = PathOf("report.txt");
  ASSERT_FALSE(WriteOutputFile(path, "　200円\r\nby『Tarvola』\r\n①☃\r\n"));
  EXPECT_EQ(Read(path),
            "\x81\x40"
            "200\x89\x7e\r\nby\x81\x77Tarvola\x81\x78\r\n\x87\x40?\r\n");
}

TEST_F(OutputFileTest, OverwritingALongerFileLeavesNoTraceOfIt) {
  const std::string path = PathOf("report.txt");
  // The old content is far longer than the new one, so a write that replaced only the start of the
  // file without cutting it short would leave old bytes after "new\r\n".
  Write(path, std::string(5000, 'x') + "\r\nold report\r\n");
  ASSERT_FALSE(WriteOutputFile(path, "new\r\n"));
  EXPECT_EQ(Read(path), "new\r\n");
}

TEST_F(OutputFileTest, ReadOnlyFileIsReportedAndKept) {
  const std::string path = PathOf("locked.txt");
  Write(path, "keep me\r\n");
  // Read-only for everyone: WriteOutputFile must then return a Failure and leave the old content
  // exactly as it was.
  chmod(path.c_str(), 0444);
  const std::optional<Failure> failure = WriteOutputFile(path, "new\r\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(Read(path), "keep me\r\n");
  // The message is the quoted path, the Japanese sentence and then the system error text
  // unchanged, with nothing put between them.
  EXPECT_EQ(CannotCreateFileMessage(path, failure->error.message()),
            "ファイル \"" + path + "\" を作成できません。" + failure->error.message());
}

}  // namespace
}  // namespace tarvola
