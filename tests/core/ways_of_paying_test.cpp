// The list of ways of paying: finding a way, its JSON key, and the IC card's points per month.
#include "core/ways_of_paying.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

TEST(WaysOfPayingTest, FindsEachWayByKindAndPassesByLength) {
  const WaysOfPaying ways = {PassWay(6, 40280), TicketWay(210), PassWay(1, 7460),
                             CouponBookWay(11, 2100, 3)};
  ASSERT_NE(FindWay(ways, PaymentKind::Ticket), nullptr);
  EXPECT_EQ(FindWay(ways, PaymentKind::Ticket)->price, 210);
  EXPECT_EQ(FindWay(ways, PaymentKind::IcCard), nullptr);
  EXPECT_EQ(FindWay(ways, PaymentKind::Pass, 6)->price, 40280);
  EXPECT_EQ(FindWay(ways, PaymentKind::Pass, 3), nullptr);
  EXPECT_EQ(FindWay(ways, PaymentKind::CouponBook)->tickets, 11);

  std::vector<std::string> keys;
  for (const WayOfPaying& way : ways) keys.push_back(WayKey(way));
  EXPECT_EQ(keys, (std::vector<std::string>{"pass6", "ticket", "pass1", "coupon"}));
  EXPECT_EQ(WayKey(IcCardWay(208, std::nullopt)), "ic");
}

// A month's IC cost against the sum of what each ride costs less its own points.
TEST(WaysOfPayingTest, MonthCostIsEachRideLessItsPoints) {
  const WayOfPaying cards[] = {
      IcCardWay(208, RidePoints{10, 100, 10}),  // the 10th ride free, 20 yen back from the 11th
      IcCardWay(208, RidePoints{10, 0, 15}),    // nothing for the 10th, 31 yen from the 11th
      IcCardWay(199, RidePoints{1, 33, 7}),     // 65 yen (65.67 rounded down), then 13 (13.93)
      IcCardWay(208, std::nullopt),
  };
  for (const WayOfPaying& card : cards) {
    std::int64_t sum = 0;
    for (int rides = 0; rides <= 60; ++rides) {
      EXPECT_EQ(IcMonthCost(card, rides), sum) << card.price << " yen, " << rides << " rides";
      sum += card.price - PointsForRide(card, rides + 1);
    }
  }
  EXPECT_EQ(PointsForRide(cards[0], 9), 0);
  EXPECT_EQ(PointsForRide(cards[0], 10), 208);
  EXPECT_EQ(PointsForRide(cards[0], 11), 20);
  EXPECT_EQ(PointsForRide(cards[2], 1), 65);
  EXPECT_EQ(PointsForRide(cards[2], 2), 13);
  // 14 rides: 2,912 yen less 208 and 4 x 20 points.
  EXPECT_EQ(IcMonthCost(cards[0], 14), 2624);
}

}  // namespace
}  // namespace tarvola
