// Splitting paths into folder and name, finding the folder above, joining a folder and a name,
// and the name without its extension.
#include "platform/system/path_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvola {
namespace {

// The folder keeps its closing separator, so "/route.dat" gives "/" and a bare name gives an empty
// folder, while a path that ends in a separator has an empty name; UTF-8 bytes of non-ASCII names
// never equal '/', so they pass through whole.
TEST(PathNamesTest, SplitsPathsAtTheLastSeparator) {
  EXPECT_EQ(FolderOfPath("/home/jo/定期券/route.dat"), "/home/jo/定期券/");
  EXPECT_EQ(NameOfPath("/home/jo/定期券/route.dat"), "route.dat");
  EXPECT_EQ(FolderOfPath("/route.dat"), "/");
  EXPECT_EQ(FolderOfPath("route.dat"), "");
  EXPECT_EQ(NameOfPath("route.dat"), "route.dat");
  EXPECT_EQ(NameOfPath("/home/jo/"), "");
}

TEST(PathNamesTest, ExtensionsBelongToTheNameOnly) {
  // The dot in the folder "app.d" is no extension; only a dot inside the last name counts.
  EXPECT_EQ(NameWithoutExtension("/opt/app.d/tarvola"), "tarvola");
  // Only the last extension goes: ".1.8" stays part of the name.
  EXPECT_EQ(NameWithoutExtension("/opt/tarvola.1.8.bin"), "tarvola.1.8");
  EXPECT_EQ(WithExtension("/opt/app.d/tarvola", ".ini"), "/opt/app.d/tarvola.ini");
  // An existing extension is replaced, not added to.
  EXPECT_EQ(WithExtension("tarvola.bin", ".chm"), "tarvola.chm");
}

// Plain C strings let the list be brace-initialised and extended with the Windows-only cases.
struct ParentCase {
  const char* path;
  const char* parent;
};

TEST(PathNamesTest, TheFolderAboveStopsAtARoot) {
  // Repeated separators count as one, and the folder above a top-level name such as "/home", or
  // above a root, is empty rather than "/".
  std::vector<ParentCase> cases = {
      {"/home/jo/定期券", "/home/jo"},
      {"/home/jo/定期券//", "/home/jo"},
      {"a//b", "a"},
      {"/home", ""},
      {"/", ""},
      {"route", ""},
      {"", ""},
  };
#ifdef _WIN32
  // Both separators are accepted, and a drive root, a drive-relative "C:Users" and a UNC share all
  // count as roots.
  cases.insert(cases.end(), {{"C:\\Users\\jo\\", "C:\\Users"},
                             {"C:\\Users/jo", "C:\\Users"},
                             {"C:\\Users", ""},
                             {"C:Users", ""},
                             {"\\\\server\\share\\jo", "\\\\server\\share"}});
#endif
  // The path is streamed so that a failure names its case.
  for (const ParentCase& c : cases) EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
}

TEST(PathNamesTest, ClosingSeparatorsGoButARootStays) {
  EXPECT_EQ(WithoutClosingSeparators("/run/user/1000//"), "/run/user/1000");
  // Closing separators are removed down to a single root separator, never to an empty string.
  EXPECT_EQ(WithoutClosingSeparators("///"), "/");
  EXPECT_EQ(WithoutClosingSeparators("runtime"), "runtime");
#ifdef _WIN32
  EXPECT_EQ(WithoutClosingSeparators("C:\\Temp\\"), "C:\\Temp");
  // The separator of a drive root is part of the root and stays.
  EXPECT_EQ(WithoutClosingSeparators("C:\\"), "C:\\");
#endif
}

TEST(PathNamesTest, JoinsWithOneSeparator) {
  // No second separator is added when the folder already ends in one; an empty folder gives the
  // name alone.
  EXPECT_EQ(JoinedPath("/tmp/", "runtime-1000"), "/tmp/runtime-1000");
  EXPECT_EQ(JoinedPath("", "instance"), "instance");
#ifndef _WIN32
  EXPECT_EQ(JoinedPath("/tmp", "runtime-1000"), "/tmp/runtime-1000");
  // Joining and then splitting gives the folder back with its closing separator.
  EXPECT_EQ(FolderOfPath(JoinedPath("/home/jo/.config/tarvola", "instance")),
            "/home/jo/.config/tarvola/");
#else
  EXPECT_EQ(JoinedPath("C:\\Users\\jo", "probe.tmp"), "C:\\Users\\jo\\probe.tmp");
  EXPECT_EQ(JoinedPath("C:\\", "probe.tmp"), "C:\\probe.tmp");
  // A closing forward slash also counts, so none is added.
  EXPECT_EQ(JoinedPath("C:/Users/", "probe.tmp"), "C:/Users/probe.tmp");
#endif
}

}  // namespace
}  // namespace tarvola
