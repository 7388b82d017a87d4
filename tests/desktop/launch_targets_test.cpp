// The help file's path and the calculators looked for.
#include "desktop/launch_targets.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Only a dot in the last path part counts: an extension after it becomes .chm, a dot in a folder
// name is ignored, and a bare trailing dot just gets chm after it.
TEST(HelpFilePathTest, ReplacesOrAppendsTheExtensionOfTheFileName) {
  struct Case {
    const char* executable;
    const char* help;
  };
  const Case cases[] = {
      {"/usr/bin/tarvola", "/usr/bin/tarvola.chm"},
      {"/opt/tarvola/TARVOLA.EXE", "/opt/tarvola/TARVOLA.chm"},
      {"/opt/tarvola/tarvola.1.8.bin", "/opt/tarvola/tarvola.1.8.chm"},
      {"/opt/app.d/tarvola", "/opt/app.d/tarvola.chm"},
      {"/opt/app/tarvola.", "/opt/app/tarvola.chm"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpFilePath(c.executable), c.help) << c.executable;
}

// Only the first two entries and the last are pinned, so entries between them can change without
// affecting this test.
TEST(CalculatorProgramsTest, StartWithTheCommonDesktopCalculators) {
  const std::vector<std::string> programs = CalculatorPrograms();
  ASSERT_GE(programs.size(), 3u);
  EXPECT_EQ(programs[0], "gnome-calculator");
  EXPECT_EQ(programs[1], "kcalc");
  EXPECT_EQ(programs.back(), "xcalc");
}

}  // namespace
}  // namespace tarvola
