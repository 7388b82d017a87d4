// The comparison sentences. Money products are formed in 64 bits, so every total is exact.
#include "comparison.h"

#include "number_format.h"
#include "text_reading.h"

namespace tarvola {

// Splits the rides into as many whole coupon books as fit, paying the rest at the single fare; for
// example fare 200, 25 rides and 11 tickets a book give 2 books (22 tickets) and 3 rides left, so
// 4000 + 600 = 4600 in faresMode with 10 fares a book, against 5000 by ticket.
ComparisonResult CalcCouponFigures(const ComparisonInputs& inputs) {
  ComparisonResult r;
  r.fareYen = TextToInteger(inputs.fareText);
  r.rideCount = RidesPerTrip(inputs.tripKind) * inputs.tripCount;
  const std::int64_t fare = r.fareYen;
  r.ticketTotal = static_cast<double>(fare * r.rideCount);

  const std::int32_t tickets = inputs.ticketsPerBook;
  // A book size of zero or less buys no books, so every ride is left at the single fare.
  r.bookCount = tickets > 0 ? r.rideCount / tickets : 0;
  r.bookTickets = tickets * r.bookCount;
  r.remainingRides = r.rideCount - r.bookTickets;
  r.bookPrice = inputs.faresMode ? std::int64_t{inputs.faresPerBook} * fare
                                 : std::int64_t{TextToInteger(inputs.bookPriceText)};
  r.booksCost = static_cast<double>(r.bookCount * r.bookPrice);
  r.remainderCost = static_cast<double>(r.remainingRides * fare);
  r.couponTotal = r.booksCost + r.remainderCost;
  return r;
}

double PassPriceOf(const ComparisonInputs& inputs) {
  return TextToReal(inputs.passPriceText);
}

// Fills the figures first, then the sentences, then the pass part that reads those figures.
ComparisonResult CalcCouponTickets(const ComparisonInputs& inputs) {
  ComparisonResult r = CalcCouponFigures(inputs);
  AppendByPattern(r.label1, "#,##0", r.ticketTotal);
  r.label1 += "円。";

  std::string& label2 = r.label2;
  label2.reserve(160);
  AppendInteger(label2, r.rideCount);
  label2 += "枚分は、回数券 ";
  AppendInteger(label2, r.bookCount);
  label2 += "冊(";
  AppendInteger(label2, r.bookTickets);
  label2 += "枚)で";
  AppendByPattern(label2, " #,##0", r.booksCost);
  label2 += "円、残りが ";
  AppendInteger(label2, r.remainingRides);
  label2 += "枚で";
  AppendByPattern(label2, " #,##0", r.remainderCost);
  label2 += "円、";
  AppendByPattern(label2, "合計 #,##0", r.couponTotal);
  label2 += "円。";

  r.label4 = "回数券で節約になるのは、";
  AppendByPattern(r.label4, "#,##0", r.ticketTotal - r.couponTotal);
  r.label4 += "円。";
  // Must run after CalcCouponFigures, since it uses fareYen, ticketTotal and couponTotal from r.
  CalcCommuterPass(inputs, r);
  return r;
}

void CalcCommuterPass(const ComparisonInputs& inputs, ComparisonResult& r) {
  r.passPrice = PassPriceOf(inputs);
  // The pass price counted in single rides; a zero fare gives 0 instead of a division by zero.
  r.passRides = r.fareYen != 0 ? r.passPrice / r.fareYen : 0;

  r.label3.reserve(96);
  if (inputs.tripKind == TripKind::OneWay) {
    AppendByPattern(r.label3, "片道 ##0.0回分、", r.passRides);
    // Two rides make a round trip, so halving turns the ride count into round trips.
    AppendByPattern(r.label3, "往復 ##0.0回分の、", r.passRides / 2);
  } else {
    AppendByPattern(r.label3, "往復 ##0.0回分、", r.passRides / 2);
    AppendByPattern(r.label3, "片道 ##0.0回分の、", r.passRides);
  }
  AppendByPattern(r.label3, " #,###0円。", r.passPrice);
  r.label5 = "定期券で節約になるのは、";
  AppendByPattern(r.label5, "#,##0", r.ticketTotal - r.passPrice);
  r.label5 += "円。";

  // The pass sentences above are filled in either case; only the verdict needs a pass price to
  // have been entered.
  r.hasVerdict = !inputs.passPriceText.empty();
  if (!r.hasVerdict) return;
  // An equal price falls through both tests to the last branch.
  if (r.passPrice < r.couponTotal) {
    r.verdict = FormatByPattern("定期券のほうが、回数券より #,##0円 お得です。",
                                r.couponTotal - r.passPrice);
  } else if (r.passPrice != r.couponTotal) {
    r.verdict = FormatByPattern("回数券のほうが、定期券より #,##0円 お得です。",
                                r.passPrice - r.couponTotal);
  } else {
    r.verdict = "定期券も回数券も、どちらも同じ金額です。";
  }
}

}  // namespace tarvola
