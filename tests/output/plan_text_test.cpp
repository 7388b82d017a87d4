// The commute plan's sentences and month table on the worked examples.
#include "output/plan_text.h"
#include "output/plan_month_table.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// A missing result fails the test but still yields a default result, so the caller's comparison
// reports the mismatch instead of throwing on an empty optional.
CommutePlanResult Plan(CommutePlanInputs in) {
  const std::optional<CommutePlanResult> result = CalcCommutePlan(in);
  EXPECT_TRUE(result);
  return result.value_or(CommutePlanResult{});
}

// Worked check on the expected texts: the 32 IC card rides cost 32 × 208 = 6,656, and with the 656
// points of the month table taken off that leaves 6,000.
CommutePlanResult AprilToJuly() {
  CommutePlanInputs in;
  in.first = {2027, 4, 1};
  in.last = {2027, 7, 31};
  in.ways = {IcCardWay(208, RidePoints{10, 100, 10}), TicketWay(210), PassWay(1, 7460),
             PassWay(3, 21270), PassWay(6, 40280)};
  return Plan(in);
}

// Only Monday to Wednesday in April 2027 gives 12 days and 24 rides; the first purchase falls on
// the 5th, the first Monday. Each book covers 12 rides for 2,500, so two books pay for all 24
// rides at 5,000, against 24 × 250 = 6,000 by ticket.
CommutePlanResult CouponsInApril() {
  CommutePlanInputs in;
  in.first = {2027, 4, 1};
  in.last = {2027, 4, 30};
  in.weekdays =
      WeekdayBit(Weekday::Monday) | WeekdayBit(Weekday::Tuesday) | WeekdayBit(Weekday::Wednesday);
  in.ways = {TicketWay(250), CouponBookWay(12, 2500, 3), PassWay(1, 9000)};
  return Plan(in);
}

TEST(PlanTextTest, SentencesOfPassesAndTheIcCard) {
  // Worked check: three 1-month passes cost 3 × 7,460 = 22,380, and adding the 6,000 of IC rides
  // in the gap from 1 to 16 May and at the end of July gives 28,380; tickets alone are 164 × 210 =
  // 34,440.
  EXPECT_EQ(CommutePlanSentences(AprilToJuly()),
            (std::vector<std::string>{
                "2027年4月1日から2027年7月31日までに通う日は 82日、乗車は 164回。",
                "いちばん安い買い方は 28,380円。",
                "2027年4月1日に 1か月定期券を 7,460円で買います(2027年4月30日まで)。",
                "2027年5月17日に 1か月定期券を 7,460円で買います(2027年6月16日まで)。",
                "2027年6月17日に 1か月定期券を 7,460円で買います(2027年7月16日まで)。",
                "定期券で乗るのは 132回。",
                "ICカードで乗るのは 32回、ポイントを引いて 6,000円。",
                "切符だけなら 34,440円。",
                "ICカードだけなら 30,800円。",
                "1か月定期券を続けて買うと 29,840円。",
                "3か月定期券を続けて買うと 42,540円。",
                "6か月定期券を続けて買うと 40,280円。",
                "1か月定期券は、月に 20日以上通うならICカードより安くなります。",
                "3か月定期券は、月に 19日以上通うならICカードより安くなります。",
                "6か月定期券は、月に 18日以上通うならICカードより安くなります。",
            }));
}

TEST(PlanTextTest, SentencesOfCouponBooks) {
  EXPECT_EQ(CommutePlanSentences(CouponsInApril()),
            (std::vector<std::string>{
                "2027年4月1日から2027年4月30日までに通う日は 12日、乗車は 24回。",
                "いちばん安い買い方は 5,000円。",
                "2027年4月5日に回数券を 2,500円で買います(2027年7月4日まで)。",
                "2027年4月19日に回数券を 2,500円で買います(2027年7月18日まで)。",
                "回数券で乗るのは 24回。",
                "切符だけなら 6,000円。",
                "回数券(足りない分は切符)なら 5,000円。",
                "1か月定期券を続けて買うと 9,000円。",
                "1か月定期券は、月に 19日以上通うなら切符より安くなります。",
            }));
}

// The first plan has no commuting days at all. Its pass is priced so high that no count of days up
// to 31 in a month makes it cheaper, so the last sentence states that instead of giving a
// threshold.
TEST(PlanTextTest, NoDaysTicketsWithoutPointsBooksWithoutEndAndPassesThatNeverPay) {
  CommutePlanInputs in;
  in.first = {2027, 5, 3};
  in.last = {2027, 5, 5};
  in.ways = {IcCardWay(208, std::nullopt), PassWay(6, 99999999)};
  std::vector<std::string> sentences = CommutePlanSentences(Plan(in));
  EXPECT_EQ(sentences.front(), "2027年5月3日から2027年5月5日までに通う日はありません。");
  EXPECT_EQ(sentences.back(), "6か月定期券は、月に 31日通ってもICカードより安くなりません。");

  in.last = {2027, 5, 7};
  in.ways = {IcCardWay(300, std::nullopt), TicketWay(200)};
  sentences = CommutePlanSentences(Plan(in));
  // With tickets at 200 below the IC fare of 300, all 4 rides of 6 and 7 May go by ticket: 4 × 200
  // = 800.
  EXPECT_EQ(sentences[2], "切符で乗るのは 4回、800円。");

  // A book of 3 rides for 500 with 0 as its last argument is shown as having no end date, and the
  // fourth ride falls to the IC card at 300.
  in.ways = {CouponBookWay(3, 500, 0), IcCardWay(300, std::nullopt)};
  sentences = CommutePlanSentences(Plan(in));
  EXPECT_EQ(sentences[2], "2027年5月6日に回数券を 500円で買います(期限なし)。");
  EXPECT_EQ(sentences[3], "ICカードで乗るのは 1回、300円。");
  EXPECT_EQ(sentences[4], "回数券で乗るのは 3回。");
}

// Each month's ride count is the sum of its pass, IC card, ticket and coupon rides, for example 22
// + 14 = 36 in May. May pays one pass at 7,460 plus 14 × 208 − 288 = 2,624, which is 10,084; July
// pays 18 × 208 − 368 = 3,376 with no pass.
TEST(PlanMonthTableTest, OneRowPerMonthAndTheTotals) {
  EXPECT_EQ(PlanMonthTableCsv(AprilToJuly()),
            "月,通う日,乗車,定期券,ICカード,切符,回数券,ポイント,回数券の購入,支払い\r\n"
            "2027-04,21,42,42,0,0,0,0,0,7460\r\n"
            "2027-05,18,36,22,14,0,0,288,0,10084\r\n"
            "2027-06,22,44,44,0,0,0,0,0,7460\r\n"
            "2027-07,21,42,24,18,0,0,368,0,3376\r\n"
            "合計,82,164,132,32,0,0,656,0,28380\r\n");
  // The coupon column counts rides (24) and the purchase column counts books (2), both in April.
  EXPECT_EQ(PlanMonthTableCsv(CouponsInApril()),
            "月,通う日,乗車,定期券,ICカード,切符,回数券,ポイント,回数券の購入,支払い\r\n"
            "2027-04,12,24,0,0,0,24,0,2,5000\r\n"
            "合計,12,24,0,0,0,24,0,2,5000\r\n");
}

}  // namespace
}  // namespace tarvola
