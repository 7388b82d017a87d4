// The worked examples and the corner cases of the comparison sentences and the verdict.
#include "core/comparison.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Builds the baseline inputs that every other case copies: 10 round trips at 230 yen, books of 10
// fares that give 11 tickets, and a pass priced 9430.
ComparisonInputs ExampleA() {
  ComparisonInputs in;
  in.fareText = "230";
  in.tripKind = TripKind::RoundTrip;
  in.tripCount = 10;
  in.faresPerBook = 10;
  in.ticketsPerBook = 11;
  in.passPriceText = "9430";
  return in;
}

// Trace of ExampleA: 10 round trips give 20 rides, and 20 × 230 is 4600. One full book of 11
// tickets fits in 20, which leaves 9 rides. The book costs 10 fares × 230 = 2300, and the 9
// singles cost 2070, so the coupons come to 4370. The pass buys 9430 / 230 = 41 rides.
TEST(ComparisonTest, ExampleAKeepsEveryFigure) {
  const ComparisonResult r = CalcCouponTickets(ExampleA());
  EXPECT_EQ(r.fareYen, 230);
  EXPECT_EQ(r.rideCount, 20);
  EXPECT_EQ(r.ticketTotal, 4600);
  EXPECT_EQ(r.bookCount, 1);
  EXPECT_EQ(r.bookTickets, 11);
  EXPECT_EQ(r.remainingRides, 9);
  EXPECT_EQ(r.bookPrice, 2300);
  EXPECT_EQ(r.booksCost, 2300);
  EXPECT_EQ(r.remainderCost, 2070);
  EXPECT_EQ(r.couponTotal, 4370);
  EXPECT_EQ(r.passRides, 41);
}

// A null label is not checked at all. A null verdict instead means the result must report that it
// has no verdict.
struct SentenceCase {
  const char* name;
  ComparisonInputs inputs;
  const char* label1;
  const char* label2;
  const char* label3;
  const char* label4;
  const char* label5;
  const char* verdict;  // nullptr: no verdict written
};

// Takes the inputs by value, so the lambda edits only that copy and each case differs from
// ExampleA in just the fields it names.
ComparisonInputs With(ComparisonInputs in, auto change) {
  change(in);
  return in;
}

// googletest calls this overload to print a failing parameter, so a failure shows the case name
// and not the raw bytes of the struct.
void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

class ComparisonSentencesTest : public testing::TestWithParam<SentenceCase> {};

TEST_P(ComparisonSentencesTest, WritesAllSentences) {
  const auto& c = GetParam();
  const ComparisonResult r = CalcCouponTickets(c.inputs);
  if (c.label1) {
    EXPECT_EQ(r.label1, c.label1);
  }
  if (c.label2) {
    EXPECT_EQ(r.label2, c.label2);
  }
  if (c.label3) {
    EXPECT_EQ(r.label3, c.label3);
  }
  if (c.label4) {
    EXPECT_EQ(r.label4, c.label4);
  }
  if (c.label5) {
    EXPECT_EQ(r.label5, c.label5);
  }
  // Checked in every case, even where no verdict text is expected, so a verdict that appears when
  // none should is still caught.
  EXPECT_EQ(r.hasVerdict, c.verdict != nullptr);
  if (c.verdict) {
    EXPECT_EQ(r.verdict, c.verdict);
  }
}

// In ExampleA, coupons save 4600 − 4370 = 230 and the pass saves 4600 − 9430 = −4830, and the gap
// between them is 5060. Among the later cases, an empty pass price gives no verdict, while "0",
// "abc" and "1e400" all give a pass of 0 that wins by 4370. A pass of 4370.4 is dearer by only
// 0.4, which still favours coupons but prints as 0.
const SentenceCase kSentenceCases[] = {
    {"ExampleA", ExampleA(), "4,600円。",
     "20枚分は、回数券 1冊(11枚)で 2,300円、残りが 9枚で 2,070円、合計 4,370円。",
     "往復 20.5回分、片道 41.0回分の、 9,430円。", "回数券で節約になるのは、230円。",
     "定期券で節約になるのは、-4,830円。", "回数券のほうが、定期券より 5,060円 お得です。"},
    {"ExampleB",
     With(ExampleA(),
          [](auto& in) {
            // The trace here: 40 one-way rides hold 3 books of 33 tickets for 6900, and the 7
            // singles cost 1610, so the total is 8510. The pass buys 7000 / 230 ≈ 30.4 one-way
            // rides and wins by 8510 − 7000 = 1510.
            in.tripKind = TripKind::OneWay;
            in.tripCount = 40;
            in.passPriceText = "7000";
          }),
     "9,200円。", "40枚分は、回数券 3冊(33枚)で 6,900円、残りが 7枚で 1,610円、合計 8,510円。",
     "片道 30.4回分、往復 15.2回分の、 7,000円。", "回数券で節約になるのは、690円。",
     "定期券で節約になるのは、2,200円。", "定期券のほうが、回数券より 1,510円 お得です。"},
    {"ExampleC",
     With(ExampleA(),
          [](auto& in) {
            // With faresMode false, the book price comes from bookPriceText (2000) and not from
            // fares × fare. Here 22 rides fill exactly 2 books for 4000. That equals the pass, so
            // the tie sentence is chosen.
            in.fareText = "200";
            in.tripCount = 11;
            in.faresMode = false;
            in.bookPriceText = "2000";
            in.passPriceText = "4000";
          }),
     "4,400円。", "22枚分は、回数券 2冊(22枚)で 4,000円、残りが 0枚で 0円、合計 4,000円。",
     "往復 10.0回分、片道 20.0回分の、 4,000円。", "回数券で節約になるのは、400円。",
     "定期券で節約になるのは、400円。", "定期券も回数券も、どちらも同じ金額です。"},
    {"EmptyFare",
     With(ExampleA(),
          [](auto& in) {
            // Empty texts read as 0, so every figure becomes 0 and no verdict is written.
            in.fareText = "";
            in.passPriceText = "";
          }),
     "0円。", "20枚分は、回数券 1冊(11枚)で 0円、残りが 9枚で 0円、合計 0円。",
     "往復 0.0回分、片道 0.0回分の、 0円。", "回数券で節約になるのは、0円。",
     "定期券で節約になるのは、0円。", nullptr},
    {"NoTripKind",
     With(ExampleA(),
          [](auto& in) {
            // Without a trip kind there are 0 rides. The pass-savings sentence is left unchecked.
            in.tripKind = TripKind::None;
            in.passPriceText = "";
          }),
     "0円。", "0枚分は、回数券 0冊(0枚)で 0円、残りが 0枚で 0円、合計 0円。",
     "往復 0.0回分、片道 0.0回分の、 0円。", "回数券で節約になるのは、0円。", nullptr, nullptr},
    {"FewerRidesThanABook",
     With(ExampleA(),
          [](auto& in) {
            // 5 rides are fewer than the 11 tickets in a book, so no book is bought and all 5 are
            // paid at 230 each.
            in.tripKind = TripKind::OneWay;
            in.tripCount = 5;
            in.passPriceText = "";
          }),
     "1,150円。", "5枚分は、回数券 0冊(0枚)で 0円、残りが 5枚で 1,150円、合計 1,150円。", nullptr,
     nullptr, nullptr, nullptr},
    {"PassPriceZeroText", With(ExampleA(), [](auto& in) { in.passPriceText = "0"; }), nullptr,
     nullptr, "往復 0.0回分、片道 0.0回分の、 0円。", nullptr, "定期券で節約になるのは、4,600円。",
     "定期券のほうが、回数券より 4,370円 お得です。"},
    {"PassPriceNotANumber", With(ExampleA(), [](auto& in) { in.passPriceText = "abc"; }), nullptr,
     nullptr, nullptr, nullptr, nullptr, "定期券のほうが、回数券より 4,370円 お得です。"},
    {"LessThanHalfAYenDearer", With(ExampleA(), [](auto& in) { in.passPriceText = "4370.4"; }),
     nullptr, nullptr, "往復 9.5回分、片道 19.0回分の、 4,370円。", nullptr, nullptr,
     "回数券のほうが、定期券より 0円 お得です。"},
    {"PassPriceBeyondDouble", With(ExampleA(), [](auto& in) { in.passPriceText = "1e400"; }),
     nullptr, nullptr, "往復 0.0回分、片道 0.0回分の、 0円。", nullptr,
     "定期券で節約になるのは、4,600円。", "定期券のほうが、回数券より 4,370円 お得です。"},
    {"AmountModeEmptyBookPrice",
     With(ExampleA(),
          [](auto& in) {
            // ExampleA never sets bookPriceText, so in amount mode the book costs 0. Only the 9
            // singles remain at 2070, which saves 4600 − 2070 = 2530.
            in.faresMode = false;
            in.passPriceText = "";
          }),
     nullptr, "20枚分は、回数券 1冊(11枚)で 0円、残りが 9枚で 2,070円、合計 2,070円。", nullptr,
     "回数券で節約になるのは、2,530円。", nullptr, nullptr},
    {"BookDearerThanItsFares",
     With(ExampleA(),
          [](auto& in) {
            // A book at 3000 costs more than its 10 fares of 2300. For 22 rides, 2 books cost
            // 6000, against 5060 in single fares, so the coupon saving is −940.
            in.faresMode = false;
            in.bookPriceText = "3000";
            in.tripCount = 11;
            in.passPriceText = "";
          }),
     "5,060円。", "22枚分は、回数券 2冊(22枚)で 6,000円、残りが 0枚で 0円、合計 6,000円。", nullptr,
     "回数券で節約になるのは、-940円。", nullptr, nullptr},
    {"VeryLargeProducts",
     With(ExampleA(),
          [](auto& in) {
            // With 1 ticket per book, each of the 360 rides needs a book costing 10 × 999999. The
            // total of 3,599,996,400 is above the int32 maximum of 2,147,483,647.
            in.fareText = "999999";
            in.tripCount = 180;
            in.ticketsPerBook = 1;
            in.passPriceText = "";
          }),
     "359,999,640円。",
     "360枚分は、回数券 360冊(360枚)で 3,599,996,400円、残りが 0枚で 0円、合計 3,599,996,400円。",
     nullptr, "回数券で節約になるのは、-3,239,996,760円。", nullptr, nullptr},
    {"LargestLoadedFare",
     With(ExampleA(),
          [](auto& in) {
            // 2147483647 × 360 = 773,094,112,920. Each book costs 100 fares, so the 360 books come
            // to 77,309,411,292,000, and the expected text keeps every digit.
            in.fareText = "2147483647";
            in.tripCount = 180;
            in.faresPerBook = 100;
            in.ticketsPerBook = 1;
            in.passPriceText = "";
          }),
     "773,094,112,920円。",
     "360枚分は、回数券 360冊(360枚)で 77,309,411,292,000円、残りが 0枚で 0円、合計 "
     "77,309,411,292,000円。",
     nullptr, nullptr, nullptr, nullptr},
};

// Uses each case name as the test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ComparisonSentencesTest, testing::ValuesIn(kSentenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvola
