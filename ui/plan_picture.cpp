// Laying out the plan's timeline: title, legend, months, the lanes of passes, coupon books and
// rides.
#include "ui/plan_picture.h"

#include "core/number_format.h"
#include "output/plan_text.h"

#include <algorithm>
#include <initializer_list>

namespace tarvola {
namespace {

// The plot starts 96 px from the left edge, leaving that strip for the lane names. kLaneNameRoom
// gives those names 96 − 16 = 80 px starting at x 8, so a name that fits ends 8 px short of the
// plot.
constexpr double kPlotLeft = 96;
// The plot runs from 96 to 880 − 16 = 864, a width of 768 px that DayScale divides among the days
// of the period.
constexpr double kPlotRight = kPlanPictureWidth - 16;
constexpr double kTitleBase = 26;
constexpr double kLegendTop = 40;
constexpr double kMonthTop = 62;
constexpr double kMonthHeight = 22;
// Lane contents are inset by kLanePadding at the top and at the bottom. A bar is therefore 34 − 8
// = 26 px high, and a day's ride column is 42 − 8 = 34 px.
constexpr double kBarLaneHeight = 34;
constexpr double kRideLaneHeight = 42;
constexpr double kLanePadding = 4;
constexpr double kBottomMargin = 10;
constexpr double kTextSize = 13;
constexpr double kLaneNameRoom = kPlotLeft - 16;

// Prices are written with thousands separators and the yen sign, for example 12345 as "12,345円".
std::string Yen(std::int64_t yen) {
  return FormatByPattern("#,##0円", static_cast<double>(yen));
}

// Maps the days of the period to the plot's width.
class DayScale {
 public:
  // Each day gets an equal share of the 768 px, counting both ends. April 1 to September 30 is 183
  // days, so a day is about 4.2 px; two years is about 1.05 px. max(1, …) keeps a period whose
  // last day is before its first from giving zero or a negative divisor.
  DayScale(const CivilDate& first, const CivilDate& last)
      : first_(DayNumberOf(first)),
        dayWidth_((kPlotRight - kPlotLeft) / std::max(1, DayNumberOf(last) - first_ + 1)) {}
  // This is the left edge of the day. Dates before the first day fall left of kPlotLeft, which is
  // why callers clip dates to the period first.
  double X(const CivilDate& date) const {
    return kPlotLeft + (DayNumberOf(date) - first_) * dayWidth_;
  }
  // The right edge of a day.
  double EndX(const CivilDate& date) const { return X(date) + dayWidth_; }
  double DayWidth() const { return dayWidth_; }

 private:
  std::int32_t first_;
  double dayWidth_;
};

// Fills picture_ for one result. Run moves picture_ out, so each Layout is run once;
// LayOutPlanPicture makes a fresh one each time.
class Layout {
 public:
  explicit Layout(const CommutePlanResult& result)
      : result_(result), scale_(result.first, result.last) {}

  // The title and legend sit at fixed heights, and the lanes stack downward from below the month
  // row. Each lane method takes its top and returns its bottom. Months comes last because its
  // rules run down to the bottom of the last lane. With all three lanes the lanes span
  // 84→118→152→194 and the height is 204; with only rides it is 84→126, height 136.
  PlanPictureGeometry Run() {
    picture_.plotLeft = kPlotLeft;
    picture_.plotRight = kPlotRight;
    Title();
    Legend();
    double top = kMonthTop + kMonthHeight;
    const double lanesTop = top;
    // The pass and coupon lanes appear only when the plan buys that kind; the ride lane is always
    // drawn.
    if (HasPurchases(PaymentKind::Pass)) top = PassLane(top);
    if (HasPurchases(PaymentKind::CouponBook)) top = CouponLane(top);
    top = RideLane(top);
    Months(lanesTop, top);
    picture_.height = top + kBottomMargin;
    return std::move(picture_);
  }

 private:
  void Title() {
    // The title has a fixed room of 880 − 24 = 856 px and is the one bold label.
    std::string title = "いちばん安い買い方 " + Yen(result_.best.total) + "　" +
                        JapaneseDateText(result_.first) + "から" + JapaneseDateText(result_.last) +
                        "まで";
    picture_.labels.push_back({std::move(title), 12, kTitleBase, 16, kPlanPictureWidth - 24, true});
  }

  // Entries run left to right from the plot's left: a 12×12 sample, its name 17 px further on, and
  // the next entry 20 px after the name's estimated width. For example "定期券" estimates 3 × 13 = 39
  // px, so the next entry starts at 96 + 17 + 39 + 20 = 172.
  void Legend() {
    double x = kPlotLeft;
    const auto entry = [&](PlanInk ink, std::string name) {
      picture_.legend.push_back({x, kLegendTop, 12, 12, ink});
      const double width = EstimatedTextWidth(name, kTextSize);
      picture_.labels.push_back({std::move(name), x + 17, kLegendTop + 11, kTextSize, width});
      x += 17 + width + 20;
    };
    // The pass entry follows the purchases, while the other three follow the rides they carry over
    // the period.
    if (HasPurchases(PaymentKind::Pass)) entry(PlanInk::Pass, "定期券");
    if (Rides(&PlanDay::icRides) > 0) entry(PlanInk::IcCard, "ICカード");
    if (Rides(&PlanDay::ticketRides) > 0) entry(PlanInk::Ticket, "切符");
    if (Rides(&PlanDay::couponRides) > 0) entry(PlanInk::Coupon, "回数券");
  }

  // A line at the start of every month across the lanes, the month's name above it.
  void Months(double lanesTop, double lanesBottom) {
    // Each month is clipped to the period, so the first and last months may be partial. The year
    // is shown on the first month and on every January. AddFitting tries "2027年4月", then "4月",
    // then "4", and writes nothing if none fits in the month's width less 2.
    bool firstMonth = true;
    for (const PlanMonth& month : result_.best.months) {
      const CivilDate start = std::max(CivilDate{month.year, month.month, 1}, result_.first);
      const CivilDate end = std::min(
          CivilDate{month.year, month.month, DaysInMonth(month.year, month.month)}, result_.last);
      const double left = scale_.X(start);
      const double width = scale_.EndX(end) - left;
      picture_.rules.push_back({left, kMonthTop, left, lanesBottom, PlanInk::Grid});
      const std::string monthText = IntegerToText(month.month) + "月";
      const std::string withYear = IntegerToText(month.year) + "年" + monthText;
      const bool showYear = firstMonth || month.month == 1;
      AddFitting({showYear ? withYear : monthText, monthText, IntegerToText(month.month)},
                 left + width / 2, kMonthTop + 16, width - 2, PlanInk::Text, false);
      firstMonth = false;
    }
    // This closes the last day with a rule at its right edge. The rule after it separates the
    // month row from the lanes.
    picture_.rules.push_back(
        {scale_.EndX(result_.last), kMonthTop, scale_.EndX(result_.last), lanesBottom});
    picture_.rules.push_back({kPlotLeft, lanesTop, kPlotRight, lanesTop});
  }

  double PassLane(double top) {
    LaneName("定期券", top, kBarLaneHeight);
    for (const PlanPurchase& purchase : result_.best.purchases) {
      if (purchase.way.kind != PaymentKind::Pass) continue;
      // A pass without validUntil, or one running past the period, is drawn to the last day of the
      // period.
      const CivilDate end = std::min(purchase.validUntil.value_or(result_.last), result_.last);
      const std::string months = IntegerToText(purchase.way.months) + "か月";
      // The texts go from longest to shortest, so a short pass bar falls back to "3か月 …円", then
      // "3か月", then "3".
      Bar(top, purchase.date, end, PlanInk::Pass,
          {PlanWayName(purchase.way) + " " + Yen(purchase.way.price),
           months + " " + Yen(purchase.way.price), months, IntegerToText(purchase.way.months)});
    }
    return LaneEnd(top, kBarLaneHeight);
  }

  // A book's bar runs from the day it was bought to the last day one of its tickets was used: a
  // book is bought only when no valid ticket is left, so every coupon ride before the next
  // purchase is one of its tickets.
  double CouponLane(double top) {
    // The books are collected in purchase order. Book i's coupon days are those from its own date
    // up to, but not including, the next book's date.
    LaneName("回数券", top, kBarLaneHeight);
    const std::vector<PlanPurchase>& purchases = result_.best.purchases;
    std::vector<const PlanPurchase*> books;
    for (const PlanPurchase& purchase : purchases) {
      if (purchase.way.kind == PaymentKind::CouponBook) books.push_back(&purchase);
    }
    for (std::size_t index = 0; index < books.size(); ++index) {
      const PlanPurchase& book = *books[index];
      // lastUsed starts at the purchase day, so a book with no coupon rides still gets a one-day
      // bar.
      CivilDate lastUsed = book.date;
      for (const PlanDay& day : result_.best.days) {
        // For the last book every later day counts, because there is no next purchase to stop at.
        const bool beforeNext = index + 1 == books.size() || day.date < books[index + 1]->date;
        if (day.date >= book.date && beforeNext && day.couponRides > 0) lastUsed = day.date;
      }
      Bar(top, book.date, lastUsed, PlanInk::Coupon,
          {"回数券 " + Yen(book.way.price), Yen(book.way.price), "券"});
    }
    return LaneEnd(top, kBarLaneHeight);
  }

  // Every commute day, its height shared by how its rides are paid: pass, IC card, ticket, coupon
  // from the top.
  double RideLane(double top) {
    LaneName("乗車", top, kRideLaneHeight);
    // The day's column is 34 px high and is shared by its rides.
    const double height = kRideLaneHeight - 2 * kLanePadding;
    // Days wider than 3 px leave a 1 px gap between them. Narrower days touch, and each mark is at
    // least 0.8 px wide so long periods still show every commute day.
    const double gap = scale_.DayWidth() > 3 ? 1 : 0;
    for (const PlanDay& day : result_.best.days) {
      const int rides = day.passRides + day.icRides + day.ticketRides + day.couponRides;
      if (rides == 0) continue;
      double y = top + kLanePadding;
      for (const auto& [count, ink] :
           {std::pair{day.passRides, PlanInk::Pass}, std::pair{day.icRides, PlanInk::IcCard},
            std::pair{day.ticketRides, PlanInk::Ticket},
            std::pair{day.couponRides, PlanInk::Coupon}}) {
        if (count == 0) continue;
        // The parts are proportional to the rides. Two rides, one by pass and one by IC card, give
        // 17 px each, stacked from the top in the order pass, IC card, ticket, coupon.
        const double part = height * count / rides;
        picture_.days.push_back(
            {scale_.X(day.date), y, std::max(scale_.DayWidth() - gap, 0.8), part, ink});
        y += part;
      }
    }
    return LaneEnd(top, kRideLaneHeight);
  }

  // The baseline sits a third of the text size below the lane's middle, which roughly centres the
  // glyphs. For the pass lane at 84: 84 + 17 + 4.3 ≈ 105.3.
  void LaneName(std::string name, double top, double height) {
    picture_.labels.push_back(
        {std::move(name), 8, top + height / 2 + kTextSize / 3, kTextSize, kLaneNameRoom});
  }

  // Draws the lane's bottom rule across the plot and hands the next lane its top.
  double LaneEnd(double top, double height) {
    picture_.rules.push_back({kPlotLeft, top + height, kPlotRight, top + height});
    return top + height;
  }

  // A bar from the start of `from` to the end of `to`, one pixel short so that bars bought back
  // to back stay apart, with the longest of the texts that fits in it.
  void Bar(double top, const CivilDate& from, const CivilDate& to, PlanInk ink,
           std::initializer_list<std::string> texts) {
    const double left = scale_.X(from);
    // One pixel is taken off the right end, and the bar keeps at least 1 px even when from and to
    // are the same very narrow day.
    const double width = std::max(scale_.EndX(to) - left - 1, 1.0);
    picture_.bars.push_back(
        {left, top + kLanePadding, width, kBarLaneHeight - 2 * kLanePadding, ink});
    // The text room is the bar less 4 px, giving it some margin inside the bar.
    AddFitting(texts, left + width / 2, top + kBarLaneHeight / 2 + kTextSize / 3, width - 4, ink,
               true);
  }

  // The first text whose estimated width fits the room is written, centred on middle, and the rest
  // are not. If none fits, no label is added.
  void AddFitting(std::initializer_list<std::string> texts, double middle, double base, double room,
                  PlanInk ink, bool onBar) {
    for (const std::string& text : texts) {
      if (EstimatedTextWidth(text, kTextSize) <= room) {
        picture_.labels.push_back(
            {text, middle, base, kTextSize, room, false, PlanAnchor::Middle, ink, onBar});
        return;
      }
    }
  }

  // Checks whether the best plan buys at least one purchase of this kind.
  bool HasPurchases(PaymentKind kind) const {
    return std::any_of(result_.best.purchases.begin(), result_.best.purchases.end(),
                       [&](const PlanPurchase& purchase) { return purchase.way.kind == kind; });
  }

  // Sums one PlanDay counter, chosen by pointer to member, over every day of the best plan.
  int Rides(int PlanDay::*field) const {
    int rides = 0;
    for (const PlanDay& day : result_.best.days) rides += day.*field;
    return rides;
  }

  const CommutePlanResult& result_;
  DayScale scale_;
  PlanPictureGeometry picture_;
};

}  // namespace

// The text is counted as UTF-8 bytes. An ASCII byte adds 0.6 × size, a lead byte (0xC0 and up)
// adds a full size, and continuation bytes add nothing. At 13 px, "12,345円" is 6 × 7.8 + 13 =
// 59.8.
double EstimatedTextWidth(std::string_view text, double size) {
  double width = 0;
  for (const char byte : text) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) width += size * 0.6;  // ASCII
    if (value >= 0xC0) width += size;       // the first byte of a longer character
  }
  return width;
}

// Lays out the picture once; each outlet then draws this same geometry.
PlanPictureGeometry LayOutPlanPicture(const CommutePlanResult& result) {
  return Layout(result).Run();
}

}  // namespace tarvola
