// Unique accelerators within one menu level.
#include "ui/accelerators.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

TEST(UniqueAcceleratorsTest, TakenLetterIsReplacedByTheFirstFreeLetterOfTheCaption) {
  const QStringList shown =
      UniqueAccelerators({u"メールソフトにわたす(&M)"_qs, u"クリップボードにコピー(&C)"_qs, u"-"_qs,
                          u"テキストファイルに出力(&T)"_qs, u"CSVファイルに出力(&C)"_qs});
  EXPECT_EQ(shown.last(), u"CSVファイルに出力(&S)"_qs);
  EXPECT_EQ(shown.mid(0, 4),
            (QStringList{u"メールソフトにわたす(&M)"_qs, u"クリップボードにコピー(&C)"_qs, u"-"_qs,
                         u"テキストファイルに出力(&T)"_qs}));
}

TEST(UniqueAcceleratorsTest, CaptionWithoutSingleByteLettersTakesTheLastFreeFallback) {
  const QStringList shown =
      UniqueAccelerators({u"クリア(&C)"_qs, u"開く(&O)..."_qs, u"データを保存(&D)..."_qs,
                          u"比較結果を保存(&S)"_qs, u"ショートカット作成(&C)"_qs, u"終了(&E)"_qs});
  EXPECT_EQ(shown[4], u"ショートカット作成(&Z)"_qs);
  EXPECT_EQ(shown[1], u"開く(&O)..."_qs);

  // With Z taken as well, the next character from the end of the fallback list.
  const QStringList again = UniqueAccelerators({u"あ(&Z)"_qs, u"い(&A)"_qs, u"う(&A)"_qs});
  EXPECT_EQ(again[2], u"う(&Y)"_qs);
}

TEST(UniqueAcceleratorsTest, LettersCompareWithoutCaseAndTheNewOneIsAppendedInPlace) {
  const QStringList shown =
      UniqueAccelerators({u"&copy"_qs, u"Cut(&c)..."_qs, u"&cope"_qs, u"&&C literal"_qs});
  EXPECT_EQ(shown[0], u"&copy"_qs);
  EXPECT_EQ(shown[1], u"Cut(&U)..."_qs);   // C taken (case-insensitive), U is next in "Cut"
  EXPECT_EQ(shown[2], u"cope(&O)"_qs);     // a bare "&" is removed; "(&O)" appended
  EXPECT_EQ(shown[3], u"&&C literal"_qs);  // "&&" is a literal ampersand, no accelerator
}

}  // namespace
}  // namespace tarvola
