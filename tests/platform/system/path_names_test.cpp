// Splitting paths into folder and name, and the name without its extension.
#include "platform/system/path_names.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

TEST(PathNamesTest, SplitsPathsAtTheLastSeparator) {
  EXPECT_EQ(FolderOfPath("/home/jo/定期券/route.dat"), "/home/jo/定期券/");
  EXPECT_EQ(NameOfPath("/home/jo/定期券/route.dat"), "route.dat");
  EXPECT_EQ(FolderOfPath("/route.dat"), "/");
  EXPECT_EQ(FolderOfPath("route.dat"), "");
  EXPECT_EQ(NameOfPath("route.dat"), "route.dat");
  EXPECT_EQ(NameOfPath("/home/jo/"), "");
}

TEST(PathNamesTest, ExtensionsBelongToTheNameOnly) {
  EXPECT_EQ(NameWithoutExtension("/opt/app.d/tarvola"), "tarvola");
  EXPECT_EQ(NameWithoutExtension("/opt/tarvola.1.8.bin"), "tarvola.1.8");
  EXPECT_EQ(WithExtension("/opt/app.d/tarvola", ".ini"), "/opt/app.d/tarvola.ini");
  EXPECT_EQ(WithExtension("tarvola.bin", ".chm"), "tarvola.chm");
}

}  // namespace
}  // namespace tarvola
