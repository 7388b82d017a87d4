// The plan's timeline as figures: a bar for each purchase where its days are, each commute day
// marked in the colours of how its rides are paid, labels in their room and apart, and a picture
// of two years with everything sold that stays inside its canvas.
#include "ui/plan_picture.h"

#include "core/commute_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tarvola {
namespace {

constexpr CivilDate kFirst{2027, 4, 1};

CommutePlanInputs SecondExample() {
  CommutePlanInputs inputs;
  inputs.first = kFirst;
  inputs.last = {2027, 7, 31};
  inputs.ways = {TicketWay(210), IcCardWay(208, RidePoints{10, 100, 10}), PassWay(1, 7460),
                 PassWay(3, 21270), PassWay(6, 40280)};
  return inputs;
}

// Ticket 250 yen, books of 12 for 2,500 yen valid 3 months, Monday to Wednesday over two months.
CommutePlanInputs Coupons() {
  CommutePlanInputs inputs;
  inputs.first = kFirst;
  inputs.last = {2027, 5, 31};
  inputs.weekdays =
      WeekdayBit(Weekday::Monday) | WeekdayBit(Weekday::Tuesday) | WeekdayBit(Weekday::Wednesday);
  inputs.ways = {TicketWay(250), CouponBookWay(12, 2500, 3)};
  return inputs;
}

CommutePlanResult Plan(const CommutePlanInputs& inputs) {
  std::optional<CommutePlanResult> result = CalcCommutePlan(inputs);
  EXPECT_TRUE(result.has_value());
  return result.value_or(CommutePlanResult{});
}

PlanInk InkOf(PaymentKind kind) {
  return kind == PaymentKind::Pass ? PlanInk::Pass : PlanInk::Coupon;
}

// Everything is inside the canvas; no label is wider than its room as laid out, and no two
// labels on one base line touch.
void ExpectTidy(const PlanPictureGeometry& picture) {
  for (const std::vector<PlanBox>* boxes : {&picture.legend, &picture.bars, &picture.days}) {
    for (const PlanBox& box : *boxes) {
      EXPECT_GE(box.left, 0);
      EXPECT_GT(box.width, 0);
      EXPECT_LE(box.left + box.width, picture.width);
      EXPECT_LE(box.top + box.height, picture.height);
    }
  }
  std::map<double, std::vector<std::pair<double, double>>> lines;
  for (const PlanLabel& label : picture.labels) {
    const double width = EstimatedTextWidth(label.text, label.size);
    EXPECT_LE(width, label.room) << label.text;
    const double left = label.anchor == PlanAnchor::Middle ? label.x - width / 2 : label.x;
    EXPECT_GE(left, 0) << label.text;
    EXPECT_LE(left + width, picture.width) << label.text;
    EXPECT_LE(label.y, picture.height) << label.text;
    for (const auto& [otherLeft, otherRight] : lines[label.y]) {
      EXPECT_TRUE(left + width <= otherLeft || otherRight <= left) << label.text;
    }
    lines[label.y].emplace_back(left, left + width);
  }
}

TEST(PlanPictureTest, EachPurchaseIsABarOverItsDaysLabelledWithWhatItIs) {
  const CommutePlanResult plan = Plan(SecondExample());
  const PlanPictureGeometry picture = LayOutPlanPicture(plan);
  ExpectTidy(picture);
  ASSERT_EQ(picture.bars.size(), plan.best.purchases.size());
  ASSERT_FALSE(picture.bars.empty());
  const double dayWidth = (picture.plotRight - picture.plotLeft) / 122;  // 4/1 to 7/31
  for (std::size_t index = 0; index < picture.bars.size(); ++index) {
    const PlanBox& bar = picture.bars[index];
    const PlanPurchase& purchase = plan.best.purchases[index];
    EXPECT_EQ(bar.ink, InkOf(purchase.way.kind));
    const int from = DayNumberOf(purchase.date) - DayNumberOf(kFirst);
    EXPECT_DOUBLE_EQ(bar.left, picture.plotLeft + from * dayWidth);
    // To the end of its last day within the period, one pixel short.
    const CivilDate end = std::min(*purchase.validUntil, plan.last);
    EXPECT_NEAR(bar.left + bar.width,
                picture.plotLeft + (DayNumberOf(end) - DayNumberOf(kFirst) + 1) * dayWidth - 1,
                1e-9);
    if (index > 0) {
      EXPECT_GE(bar.left, picture.bars[index - 1].left + picture.bars[index - 1].width);
    }
  }
  // A month is wide enough for the whole name of a 1-month pass and its price.
  const auto label = std::find_if(picture.labels.begin(), picture.labels.end(),
                                  [](const auto& l) { return l.text == "1か月定期券 7,460円"; });
  EXPECT_NE(label, picture.labels.end());
  EXPECT_TRUE(label->onBar);
}

TEST(PlanPictureTest, EveryCommuteDayIsMarkedInTheColoursOfItsRides) {
  const CommutePlanResult plan = Plan(SecondExample());
  const PlanPictureGeometry picture = LayOutPlanPicture(plan);
  const double dayWidth = (picture.plotRight - picture.plotLeft) / 122;
  std::map<int, std::map<PlanInk, double>> marked;  // day -> ink -> height
  for (const PlanBox& part : picture.days) {
    const int day = static_cast<int>(std::lround((part.left - picture.plotLeft) / dayWidth));
    marked[day][part.ink] += part.height;
  }
  ASSERT_EQ(marked.size(), plan.best.days.size());
  for (const PlanDay& day : plan.best.days) {
    const std::map<PlanInk, double>& parts = marked[DayNumberOf(day.date) - DayNumberOf(kFirst)];
    const int rides = day.passRides + day.icRides + day.ticketRides + day.couponRides;
    double height = 0;
    for (const auto& [ink, part] : parts) height += part;
    for (const auto& [count, ink] :
         {std::pair{day.passRides, PlanInk::Pass}, std::pair{day.icRides, PlanInk::IcCard},
          std::pair{day.ticketRides, PlanInk::Ticket},
          std::pair{day.couponRides, PlanInk::Coupon}}) {
      const auto found = parts.find(ink);
      EXPECT_NEAR(found == parts.end() ? 0 : found->second, height * count / rides, 1e-9)
          << IsoDateText(day.date);
    }
  }
}

TEST(PlanPictureTest, ABooksBarEndsOnTheLastDayOneOfItsTicketsWasUsed) {
  const CommutePlanResult plan = Plan(Coupons());
  const PlanPictureGeometry picture = LayOutPlanPicture(plan);
  ExpectTidy(picture);
  ASSERT_GE(plan.best.purchases.size(), 2u);
  ASSERT_EQ(picture.bars.size(), plan.best.purchases.size());
  const double dayWidth = (picture.plotRight - picture.plotLeft) / 61;  // 4/1 to 5/31
  for (std::size_t index = 0; index < picture.bars.size(); ++index) {
    const PlanPurchase& book = plan.best.purchases[index];
    ASSERT_EQ(book.way.kind, PaymentKind::CouponBook);
    CivilDate lastUsed = book.date;
    for (const PlanDay& day : plan.best.days) {
      const bool beforeNext =
          index + 1 == plan.best.purchases.size() || day.date < plan.best.purchases[index + 1].date;
      if (day.date >= book.date && beforeNext && day.couponRides > 0) lastUsed = day.date;
    }
    const PlanBox& bar = picture.bars[index];
    EXPECT_NEAR(bar.left + bar.width,
                picture.plotLeft + (DayNumberOf(lastUsed) - DayNumberOf(kFirst) + 1) * dayWidth - 1,
                1e-9);
  }
  // Only the ways the plan uses are in the legend: tickets perhaps, coupons surely, no pass.
  EXPECT_TRUE(std::none_of(picture.legend.begin(), picture.legend.end(),
                           [](const PlanBox& box) { return box.ink == PlanInk::Pass; }));
  EXPECT_TRUE(std::any_of(picture.legend.begin(), picture.legend.end(),
                          [](const PlanBox& box) { return box.ink == PlanInk::Coupon; }));
}

TEST(PlanPictureTest, TwoYearsWithEverythingSoldStayInsideTheCanvas) {
  CommutePlanInputs inputs;
  inputs.first = {2027, 1, 1};
  inputs.last = AddDays(inputs.first, kMaxPlanDays - 1);
  inputs.weekdays = kEveryWeekday;
  inputs.ridesPerDay = 3;
  inputs.ways = {TicketWay(250),
                 IcCardWay(248, RidePoints{10, 0, 15}),
                 CouponBookWay(11, 2500, 3),
                 PassWay(1, 9000),
                 PassWay(3, 25000),
                 PassWay(6, 47000)};
  const CommutePlanResult plan = Plan(inputs);
  const PlanPictureGeometry picture = LayOutPlanPicture(plan);
  ExpectTidy(picture);
  EXPECT_LE(picture.days.size(), static_cast<std::size_t>(kMaxPlanDays) * 4);
  EXPECT_EQ(picture.bars.size(), plan.best.purchases.size());
}

}  // namespace
}  // namespace tarvola
