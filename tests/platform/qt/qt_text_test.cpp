// Texts and paths across the boundary between QString and the Qt-free code.
#include "platform/qt/qt_text.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvola {
namespace {

TEST(QtTextTest, TextsKeepEveryCharacterBothWays) {
  using namespace std::string_literals;
  for (const std::string& utf8 : {""s, "片道料金=230円"s, "a\0b\r\n"s, "😀 〜 ¥"s}) {
    const QString text = FromUtf8(utf8);
    EXPECT_EQ(ToUtf8(text), utf8);
  }
  EXPECT_EQ(FromUtf8("a\0b"s).size(), 3);
  EXPECT_EQ(FromUtf8("\xFF"
                     "a"),
            QStringLiteral("\uFFFDa"));
}

TEST(QtTextTest, PathsGoThroughTheFileNameEncoding) {
  EXPECT_EQ(PathToBytes(QStringLiteral("/home/jo/経路.dat")), "/home/jo/経路.dat");
  EXPECT_EQ(PathFromBytes("/home/jo/経路.dat"), QStringLiteral("/home/jo/経路.dat"));
  // Bytes that are no text in the encoding can be shown, not brought back.
  EXPECT_EQ(PathFromBytes("/tmp/\xFF.dat"), QStringLiteral("/tmp/\uFFFD.dat"));
}

}  // namespace
}  // namespace tarvola
