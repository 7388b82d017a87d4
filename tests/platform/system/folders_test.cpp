// Folder checks and creation: which folders take new files, and making nested folders.
#include "platform/system/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/temporary_folder.h"

namespace tarvola {
namespace {

TEST(FoldersTest, OnlyAFolderWithWriteAccessMayBeWritten) {
  TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path("open"));
  WriteBytes(folder.Path("file"), "x");

  EXPECT_TRUE(FolderMayBeWritten(folder.Path("open")));
  // The trailing slash must not change the answer, so a path given with a final separator is
  // checked as the same folder.
  EXPECT_TRUE(FolderMayBeWritten(folder.Path("open/")));
#ifndef _WIN32
  // Windows folders have no write bit; as root under Wine none may be denied either.
  std::filesystem::create_directories(folder.Path("closed"));
  // 0555 keeps read and search for everyone but clears all three write bits.
  ASSERT_EQ(chmod(folder.Path("closed").c_str(), 0555), 0);
  EXPECT_FALSE(FolderMayBeWritten(folder.Path("closed"))) << "no write bit, also for root";
#endif
  // A missing path and a regular file both give false, so existence alone does not pass the check.
  EXPECT_FALSE(FolderMayBeWritten(folder.Path("missing")));
  EXPECT_FALSE(FolderMayBeWritten(folder.Path("file")));
}

TEST(FoldersTest, CreatesTheMissingFoldersForTheUserAlone) {
  TemporaryFolder folder;
  // An empty optional means success; all three missing levels must be made in one call, despite
  // the trailing slash.
  ASSERT_FALSE(CreateFolders(folder.Path("a/b/c/")));
  for (const char* made : {"a", "a/b", "a/b/c"}) {
    struct stat status {};
    ASSERT_EQ(stat(folder.Path(made).c_str(), &status), 0) << made;
    EXPECT_TRUE(S_ISDIR(status.st_mode)) << made;
#ifndef _WIN32
    // Every level made, not only the last, gets 0700: owner read, write and search, nothing for
    // group or others.
    EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
#endif
  }
  EXPECT_FALSE(CreateFolders(folder.Path("a/b"))) << "an existing folder";
  // An empty path also reports no failure.
  EXPECT_FALSE(CreateFolders(""));
}

TEST(FoldersTest, AFileInTheWayFails) {
  TemporaryFolder folder;
  WriteBytes(folder.Path("file"), "x");
  // Whether the file is the target itself or lies above it, the failure names the file's path, not
  // the requested one.
  for (const char* path : {"file", "file/below"}) {
    const std::optional<Failure> result = CreateFolders(folder.Path(path));
    ASSERT_TRUE(result) << path;
    EXPECT_NE(result->Describe().find("create the folder " + folder.Path("file") + ":"),
              std::string::npos)
        << result->Describe();
  }
  // The failed attempts must leave the file in place with its contents unchanged.
  EXPECT_EQ(ReadBytes(folder.Path("file")), "x");
}

}  // namespace
}  // namespace tarvola
