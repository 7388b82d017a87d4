// Loading INI files from paths that may name anything, and the load-edit-save cycle.
#include "platform/system/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/profile_keys.h"
#include "tests/support/temporary_folder.h"

namespace tarvola {
namespace {

TEST(ProfileFileTest, ReadsAnythingWithoutComplaint) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path("folder"));
  std::string binary;
  for (int i = 0; i < 100000; ++i) binary += static_cast<char>((i * 7919) % 256);
  WriteBytes(folder.Path("binary"), binary);

  for (const char* name : {"missing", "folder"}) {
    EXPECT_EQ(ReadProfileFile(folder.Path(name)).Bytes(), "") << name;
  }
#ifndef _WIN32
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);  // no writer: must not block
  EXPECT_EQ(ReadProfileFile(folder.Path("pipe")).Bytes(), "");
  EXPECT_EQ(ReadProfileFile("/dev/zero").Bytes(), "");
#endif
  EXPECT_EQ(ReadString(ReadProfileFile(folder.Path("binary")), "DATA", "k", "none"), "none");
}

TEST(ProfileFileTest, LoadForUpdateFailsOnlyForWhatCannotBeReadWhole) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path("folder"));
#ifndef _WIN32
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
#endif
  WriteBytes(folder.Path("file.ini"), "[A]\nk=1\n");

  const ProfileLoadResult missing = LoadProfileForUpdate(folder.Path("missing.ini"));
  EXPECT_FALSE(missing.failure);
  EXPECT_EQ(missing.document.Bytes(), "");

  const ProfileLoadResult file = LoadProfileForUpdate(folder.Path("file.ini"));
  EXPECT_FALSE(file.failure);
  EXPECT_EQ(file.document.Bytes(), "[A]\r\nk=1\r\n");

#ifdef _WIN32
  for (const char* name : {"folder"}) {  // Windows has no named pipes among its files
#else
  for (const char* name : {"folder", "pipe"}) {
#endif
    const ProfileLoadResult result = LoadProfileForUpdate(folder.Path(name));
    EXPECT_TRUE(result.failure) << name;
    EXPECT_EQ(result.document.Bytes(), "") << name;
  }
}

TEST(ProfileFileTest, SavesTheDocumentsBytes) {
  TemporaryFolder folder;
  const std::string path = folder.Path("Tarvola.ini");
  WriteBytes(path, "[PROGRAM]\nName=old\n[KEEP]\n\x83\x5C=\x95\x5C\n");

  ProfileLoadResult loaded = LoadProfileForUpdate(path);
  ASSERT_FALSE(loaded.failure);
  WriteString(loaded.document, "PROGRAM", "Name", "tarvola");
  ASSERT_FALSE(SaveProfileFile(path, loaded.document));

  EXPECT_EQ(ReadBytes(path), "[PROGRAM]\r\nName=tarvola\r\n[KEEP]\r\n\x83\x5C=\x95\x5C\r\n");
  EXPECT_EQ(ReadString(ReadProfileFile(path), "keep", "ソ", ""), "表");
}

}  // namespace
}  // namespace tarvola
