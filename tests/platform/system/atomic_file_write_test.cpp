// Whole-file replacement: the new bytes and permissions on success, the old file untouched on
// every failure and every crash, read-only files refused, and no temporary file left behind.
#include "platform/system/atomic_file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_folder.h"
#ifdef _WIN32
#include "tests/support/win32_process.h"
#else
#include "tests/support/file_size_limit.h"
#endif

namespace tarvola {
namespace {

// These bytes are written before each failure test, so an intact old file shows up as exactly
// these bytes.
constexpr const char* kOldBytes = "[DATA]\r\nold=1\r\n";

// Success is an empty optional. These helpers map it to an empty error code and an empty text so
// that EXPECT_EQ and find work in both cases.
std::error_code ErrorOf(const std::optional<Failure>& failure) {
  return failure ? failure->error : std::error_code();
}

std::string DescriptionOf(const std::optional<Failure>& failure) {
  return failure ? failure->Describe() : std::string();
}

#ifndef _WIN32
// Only the permission bits, masked with 07777, are returned, without the file-type bits.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// umask is fixed at 022 for the call, so the expected mode is 0644 whatever the runner's own mask
// is. The mask is restored right after.
TEST(AtomicFileWriteTest, CreatesANewFileWithTheUsualPermissions) {
  TemporaryFolder folder;
  const mode_t previousMask = umask(022);
  const std::optional<Failure> result = WriteFileAtomically(folder.Path("new.dat"), "abc\r\n");
  umask(previousMask);

  // Only new.dat may remain, with no temporary file beside it.
  ASSERT_FALSE(result) << result->Describe();
  EXPECT_EQ(ReadBytes(folder.Path("new.dat")), "abc\r\n");
  EXPECT_EQ(ModeOf(folder.Path("new.dat")), 0644u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"new.dat"});
}

#endif

#ifndef _WIN32
// The replacement must carry over the old file's 0640 instead of getting the mode a new file would
// get.
TEST(AtomicFileWriteTest, ReplacesAFileKeepingItsPermissions) {
  TemporaryFolder folder;
  const std::string path = folder.Path("settings.ini");
  WriteBytes(path, kOldBytes);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);

  const std::optional<Failure> result = WriteFileAtomically(path, "new");

  ASSERT_FALSE(result) << result->Describe();
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.ini"});
}

// Writing through a symbolic link changes the file it names and leaves the link itself a link.
TEST(AtomicFileWriteTest, ReplacesTheFileALinkNames) {
  TemporaryFolder folder;
  WriteBytes(folder.Path("real.ini"), kOldBytes);
  std::filesystem::create_symlink("real.ini", folder.Path("link.ini"));

  ASSERT_FALSE(WriteFileAtomically(folder.Path("link.ini"), "new"));

  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.ini")));
  EXPECT_EQ(ReadBytes(folder.Path("real.ini")), "new");
}

#endif

// Each pass injects ENOSPC at one step of the write. The error and its system message must come
// back, the old bytes must stay, and no temporary file may remain. The fault's scope ends before
// the checks.
TEST(AtomicFileWriteTest, LeavesTheOldFileWhenAStepFails) {
  const FileWriteStep steps[] = {FileWriteStep::kCreateTemporary, FileWriteStep::kWrite,
                                 FileWriteStep::kFlush, FileWriteStep::kRename};
  for (const FileWriteStep step : steps) {
    TemporaryFolder folder;
    const std::string path = folder.Path("data.dat");
    WriteBytes(path, kOldBytes);

    std::optional<Failure> result;
    {
      const ScopedFileWriteFault fault(step, std::errc::no_space_on_device);
      result = WriteFileAtomically(path, std::string(100000, 'x'));
    }

    // The step's numeric value labels each failure message so the failing step can be identified.
    const int stepNumber = static_cast<int>(step);
    EXPECT_EQ(ErrorOf(result), std::errc::no_space_on_device) << stepNumber;
    EXPECT_NE(
        DescriptionOf(result).find(std::make_error_code(std::errc::no_space_on_device).message()),
        std::string::npos)
        << DescriptionOf(result);
    EXPECT_EQ(ReadBytes(path), kOldBytes) << stepNumber;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"data.dat"}) << stepNumber;
  }
}

#ifndef _WIN32
// A real failure half-way: a child process whose files may not grow past 1000 bytes.
TEST(AtomicFileWriteTest, LeavesTheOldFileWhenTheDiskRefusesMidWrite) {
  TemporaryFolder folder;
  const std::string path = folder.Path("data.dat");
  WriteBytes(path, kOldBytes);

  // The lambda runs in a child process whose files are capped at 1000 bytes, so the 100000-byte
  // write passes the cap part-way. The result must then be file_too_large.
  EXPECT_TRUE(SucceedsUnderFileSizeLimit(1000, [&path] {
    return ErrorOf(WriteFileAtomically(path, std::string(100000, 'x'))) ==
           std::errc::file_too_large;
  })) << "the write should have failed with EFBIG";
  EXPECT_EQ(ReadBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"data.dat"});
}

// Only regular, unlocked files named "." + target + "." + 16 lower-case hex digits + ".tmp" count
// as abandoned. Each entry in kept differs from that pattern in exactly one respect, as its
// comment says.
TEST(AtomicFileWriteTest, TheNextWriteRemovesOnlyAbandonedTemporariesOfItsTarget) {
  TemporaryFolder folder;
  const std::string path = folder.Path("data.dat");
  WriteBytes(path, kOldBytes);
  const std::vector<std::string> abandoned = {".data.dat.0123456789abcdef.tmp",
                                              ".data.dat.ffffffffffffffff.tmp"};
  const std::vector<std::string> kept = {
      ".data.dat.0123456789ABCDEF.tmp",   // not a name this program gives
      ".data.dat.0123456789abcde.tmp",    // one digit short
      ".other.dat.0123456789abcdef.tmp",  // another target's
      "data.dat.0123456789abcdef.tmp",    // not hidden
      ".data.dat.1111111111111111.tmp",   // a folder
      ".data.dat.2222222222222222.tmp",   // a link
      ".data.dat.3333333333333333.tmp",   // held by a live writer
  };
  for (const std::string& name : abandoned) WriteBytes(folder.Path(name), "left over");
  for (std::size_t i = 0; i < 4; ++i) WriteBytes(folder.Path(kept[i]), "someone else's");
  std::filesystem::create_directory(folder.Path(kept[4]));
  std::filesystem::create_symlink(abandoned[0], folder.Path(kept[5]));
  WriteBytes(folder.Path(kept[6]), "being written");
  // An exclusive flock marks a writer still at work. It is held across the write and released only
  // afterwards, so that temporary file must survive.
  const int live = open(folder.Path(kept[6]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(flock(live, LOCK_EX), 0);

  ASSERT_FALSE(WriteFileAtomically(path, "new"));
  close(live);

  // Every kept entry and the target must remain, compared as a sorted list.
  std::vector<std::string> expected = kept;
  expected.push_back("data.dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Entries(), expected);
  EXPECT_EQ(ReadBytes(path), "new");
}

// Writers killed at random moments: the target always holds the old or the new bytes, and
// whatever a writer left behind is gone after the next write.
TEST(AtomicFileWriteTest, AKilledWriterLeavesTheOldOrNewFileAndNothingThatOutlivesTheNextWrite) {
  // The fixed seed makes a failing trial reproducible. Each of the 40 trials kills the writer 0 to
  // 3 ms after it reports being ready.
  TemporaryFolder folder;
  const std::string path = folder.Path("data.dat");
  const std::string oldBytes(60000, 'o');
  const std::string newBytes(90000, 'n');
  ASSERT_FALSE(WriteFileAtomically(path, oldBytes));
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    int ready[2];
    // The parent blocks on the pipe until the child has started, so the random delay counts from
    // inside the child rather than from the fork.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child alternates between the two contents until it is killed and never returns into the
    // test framework.
    if (writer == 0) {
      close(ready[0]);
      [[maybe_unused]] const ssize_t signalled = write(ready[1], "r", 1);
      for (;;) {
        WriteFileAtomically(path, newBytes);
        WriteFileAtomically(path, oldBytes);
      }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(writer, SIGKILL);
    int status = 0;
    // Reaping the child makes sure it has ended before the file is inspected.
    ASSERT_EQ(waitpid(writer, &status, 0), writer);

    // The file must hold exactly one of the two versions, never a mix or a truncated copy.
    const std::string content = ReadBytes(path);
    EXPECT_TRUE(content == oldBytes || content == newBytes) << content.size() << " bytes";
    // A killed writer's temporary file is no longer locked, so the parent's next write removes it,
    // leaving only data.dat.
    ASSERT_FALSE(WriteFileAtomically(path, oldBytes));
    ASSERT_EQ(folder.Entries(), std::vector<std::string>{"data.dat"});
  }
}

#else
// On Windows, only the content and the absence of any leftover file are checked, not permissions.
TEST(AtomicFileWriteTest, CreatesANewFileAndNothingElse) {
  TemporaryFolder folder;
  ASSERT_FALSE(WriteFileAtomically(folder.Path("new.dat"), "abc\r\n"));
  EXPECT_EQ(ReadBytes(folder.Path("new.dat")), "abc\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"new.dat"});
}

// This Windows list has no upper-case case and no link case. A writer still at work is represented
// by an open handle instead of a flock.
TEST(AtomicFileWriteTest, TheNextWriteRemovesOnlyAbandonedTemporariesOfItsTarget) {
  TemporaryFolder folder;
  const std::string path = folder.Path("data.dat");
  WriteBytes(path, kOldBytes);
  const std::vector<std::string> abandoned = {".data.dat.0123456789abcdef.tmp",
                                              ".data.dat.ffffffffffffffff.tmp"};
  const std::vector<std::string> kept = {
      ".data.dat.0123456789abcde.tmp",    // one digit short
      ".other.dat.0123456789abcdef.tmp",  // another target's
      "data.dat.0123456789abcdef.tmp",    // not hidden
      ".data.dat.1111111111111111.tmp",   // a folder
      ".data.dat.3333333333333333.tmp",   // held open by a live writer
  };
  for (const std::string& name : abandoned) WriteBytes(folder.Path(name), "left over");
  for (std::size_t i = 0; i < 3; ++i) WriteBytes(folder.Path(kept[i]), "someone else's");
  std::filesystem::create_directory(folder.Path(kept[3]));
  WriteBytes(folder.Path(kept[4]), "being written");
  const std::wstring live = std::filesystem::path(folder.Path(kept[4])).wstring();
  // The handle is opened with full sharing, so it blocks nobody. Its file must still survive the
  // write because it is held open.
  const HANDLE writer = CreateFileW(live.c_str(), GENERIC_WRITE | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);

  ASSERT_FALSE(WriteFileAtomically(path, "new"));
  CloseHandle(writer);

  std::vector<std::string> expected = kept;
  expected.push_back("data.dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Entries(), expected);
  EXPECT_EQ(ReadBytes(path), "new");
}

// Run only as the child of the next test: writes the file named in the environment forever.
TEST(AtomicFileWriteChild, DISABLED_WritesUntilKilled) {
  // The target path comes from the environment variable set by the parent test. The DISABLED_
  // prefix keeps this test out of ordinary runs.
  const char* path = std::getenv("TARVOLA_WRITER_PATH");
  ASSERT_NE(path, nullptr);
  const std::string oldBytes(60000, 'o');
  const std::string newBytes(90000, 'n');
  for (;;) {
    WriteFileAtomically(path, newBytes);
    WriteFileAtomically(path, oldBytes);
  }
}

// Writers ended at random moments (TerminateProcess): the target always holds the old or the new
// bytes, and whatever a writer left behind is gone after the next write.
TEST(AtomicFileWriteTest, AKilledWriterLeavesTheOldOrNewFileAndNothingThatOutlivesTheNextWrite) {
  // There is no readiness signal here, so each of the 12 trials waits at least 200 ms plus a
  // random 0 to 300 ms before ending the writer.
  TemporaryFolder folder;
  const std::string path = folder.Path("data.dat");
  const std::string oldBytes(60000, 'o');
  const std::string newBytes(90000, 'n');
  ASSERT_FALSE(WriteFileAtomically(path, oldBytes));
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> delayMilliseconds(0, 300);

  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    ChildTestProcess writer("AtomicFileWriteChild.DISABLED_WritesUntilKilled",
                            "TARVOLA_WRITER_PATH", path);
    ASSERT_TRUE(writer.Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(200 + delayMilliseconds(random)));
    writer.Kill();

    const std::string content = ReadBytes(path);
    EXPECT_TRUE(content == oldBytes || content == newBytes) << content.size() << " bytes";
    ASSERT_FALSE(WriteFileAtomically(path, oldBytes));
    ASSERT_EQ(folder.Entries(), std::vector<std::string>{"data.dat"});
  }
}
#endif

// A file with no write bits must be refused with permission_denied and a description mentioning
// "read-only". A rename needs only write access to the folder, so this refusal has to come from
// the writer's own check.
TEST(AtomicFileWriteTest, RefusesAFileWithoutWriteBits) {
  TemporaryFolder folder;
  const std::string path = folder.Path("read-only.ini");
  WriteBytes(path, kOldBytes);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);

  const std::optional<Failure> result = WriteFileAtomically(path, "new");

  EXPECT_EQ(ErrorOf(result), std::errc::permission_denied);
  EXPECT_NE(DescriptionOf(result).find("read-only"), std::string::npos) << DescriptionOf(result);
  EXPECT_EQ(ReadBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"read-only.ini"});
}

#ifndef _WIN32
// Mode 0466 denies the owner write access while group and others may write, so the owner's write
// must be refused. root is skipped because it bypasses the bits.
TEST(AtomicFileWriteTest, RefusesAFileThisUserMayNotWrite) {
  // As root this runs again as the user nobody (platform_system_tests.as_nobody).
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file whose mode has a write bit";
  TemporaryFolder folder;
  const std::string path = folder.Path("others.ini");
  WriteBytes(path, kOldBytes);
  ASSERT_EQ(chmod(path.c_str(), 0466), 0);  // writable for group and others, not the owner

  const std::optional<Failure> result = WriteFileAtomically(path, "new");

  EXPECT_EQ(ErrorOf(result), std::errc::permission_denied);
  EXPECT_EQ(ReadBytes(path), kOldBytes);
}

#endif

// A folder as the target gives is_a_directory, and a missing parent folder gives
// no_such_file_or_directory. Nothing is created in either case, and sub stays empty.
TEST(AtomicFileWriteTest, RefusesFoldersAndMissingFolders) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path("sub"));

  EXPECT_EQ(ErrorOf(WriteFileAtomically(folder.Path("sub"), "x")), std::errc::is_a_directory);
  EXPECT_EQ(ErrorOf(WriteFileAtomically(folder.Path("none/file.ini"), "x")),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path("sub")));
}

}  // namespace
}  // namespace tarvola
