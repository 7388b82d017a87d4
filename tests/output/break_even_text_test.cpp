// The break-even sentences for the cases the worked examples do not reach: a single trip count,
// a three-way tie, a way that never wins for good, and missing trip kind or pass price.
#include "output/break_even_text.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

ComparisonInputs Inputs(std::string fare, int tripKind, std::string pass) {
  ComparisonInputs in;
  in.fareText = std::move(fare);
  in.tripKind = TripKindFromIndex(tripKind);
  in.passPriceText = std::move(pass);
  return in;
}

TEST(BreakEvenTextTest, WritesTiesSingleCountsAndMissingFigures) {
  const struct {
    const char* name;
    ComparisonInputs inputs;
    std::vector<std::string> sentences;
  } cases[] = {
      {"no fare, pass 0: a three-way tie throughout",
       Inputs("", 0, "0"),
       {"片道 1回から 180回までは、毎回の切符、回数券、定期券が同じ金額で、いちばん安くなります。",
        "定期券が回数券よりお得であり続ける回数は、片道 180回までにありません。",
        "定期券が毎回の切符よりお得であり続ける回数は、片道 180回までにありません。",
        "回数券が毎回の切符よりお得であり続ける回数は、片道 180回までにありません。"}},
      {"pass at 3,450 yen, equal to the coupons at 16 one-way trips",
       Inputs("230", 0, "3450"),
       {"片道 1回から 10回までは、毎回の切符と回数券が同じ金額で、いちばん安くなります。",
        "片道 11回から 15回までは、回数券がいちばん安くなります。",
        "片道 16回は、回数券と定期券が同じ金額で、いちばん安くなります。",
        "片道 17回から 180回までは、定期券がいちばん安くなります。",
        "定期券は 片道 17回以上で回数券よりお得です。",
        "定期券は 片道 16回以上で毎回の切符よりお得です。",
        "回数券は 片道 11回以上で毎回の切符よりお得です。"}},
      {"no trip kind",
       Inputs("230", -1, "9430"),
       {"片道か往復かが選ばれていないので、回数ごとの比較はできません。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BreakEvenSentences(CalcBreakEven(c.inputs)), c.sentences);
  }
}

}  // namespace
}  // namespace tarvola
