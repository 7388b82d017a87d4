// The metainfo installed for software centres names the same home page as the program.
#include "resources/about_texts.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

TEST(InstalledFilesTest, MetainfoNamesTheHomePageOfTheAboutBox) {
  const std::string metainfo =
      ReadBytes(std::string(TARVOLA_RESOURCES_DIR) + "/org.example.tarvola.metainfo.xml");
  EXPECT_NE(metainfo.find("<url type=\"homepage\">" + std::string(HomePageAddress) + "</url>"),
            std::string::npos);
  EXPECT_NE(metainfo.find("<update_contact>" + std::string(ContactAddress) + "</update_contact>"),
            std::string::npos);
}

}  // namespace
}  // namespace tarvola
