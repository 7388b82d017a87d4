// The settings file's path and the captions derived from paths.
#include "files/file_names.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Only the extension after the last dot of the file name becomes .ini, and a name without one gets
// .ini added; a dot in a folder name stays.
TEST(FileNamesTest, PutsTheSettingsFileBesideTheExecutable) {
  EXPECT_EQ(SettingsFilePath("/opt/tarvola/bin/tarvola"), "/opt/tarvola/bin/tarvola.ini");
  EXPECT_EQ(SettingsFilePath("/opt/tarvola/bin/tarvola.bin"), "/opt/tarvola/bin/tarvola.ini");
  EXPECT_EQ(SettingsFilePath("/opt/tar.vola/bin/tarvola"), "/opt/tar.vola/bin/tarvola.ini");
  EXPECT_EQ(SettingsFilePath("/opt/a.b.c"), "/opt/a.b.ini");
}

TEST(FileNamesTest, NamesTheWindowAfterTheFile) {
  EXPECT_EQ(DataFileCaption("/home/jo/route.dat"), "route.dat - Tarvola");
  EXPECT_EQ(CaptionAfterDrop("/home/jo/route.dat", "230"), "route.dat - Tarvola");
  // With an empty second argument the caption falls back to the program's name alone.
  EXPECT_EQ(CaptionAfterDrop("/home/jo/route.dat", ""), "Tarvola");

  const char* settings = "/opt/tarvola/tarvola.ini";
  EXPECT_EQ(CaptionAfterStartup("", settings, "230"), "Tarvola");
  EXPECT_EQ(CaptionAfterStartup("/home/jo/route.dat", settings, "230"), "route.dat - Tarvola");
  EXPECT_EQ(CaptionAfterStartup("/home/jo/route.dat", settings, ""), "Tarvola");
  // A startup path equal to the settings path gives the bare caption, but the match heeds case, so
  // Tarvola.ini is taken for a data file and names the window.
  EXPECT_EQ(CaptionAfterStartup(settings, settings, "230"), "Tarvola");
  EXPECT_EQ(CaptionAfterStartup("/opt/tarvola/Tarvola.ini", settings, "230"),
            "Tarvola.ini - Tarvola");
}

}  // namespace
}  // namespace tarvola
