// Writing the commute plan's sentences.
#include "output/plan_text.h"

#include "core/number_format.h"

namespace tarvola {
namespace {

// Groups the digits with commas through a double and adds 円, so 7460 becomes "7,460円".
void AppendYen(std::string& out, std::int64_t yen) {
  AppendByPattern(out, "#,##0", static_cast<double>(yen));
  out += "円";
}

// Gives the first single way of that kind, or nullptr when the result has none. Callers read
// nullptr as "this way is not offered" and leave out anything that needs its price.
const WayOfPaying* SoldWay(const CommutePlanResult& result, PaymentKind kind) {
  for (const WayTotal& way : result.singleWays) {
    if (way.way.kind == kind) return &way.way;
  }
  return nullptr;
}

std::string PeriodSentence(const CommutePlanResult& result) {
  std::string sentence = JapaneseDateText(result.first) + "から" + JapaneseDateText(result.last);
  // With no commute days the sentence stops here, so the ride count is left out.
  if (result.commuteDays == 0) return sentence + "までに通う日はありません。";
  sentence += "までに通う日は ";
  AppendInteger(sentence, result.commuteDays);
  sentence += "日、乗車は ";
  AppendInteger(sentence, result.rides);
  return sentence + "回。";
}

// "2027年4月1日に 1か月定期券を 7,460円で買います(2027年4月30日まで)。", with a blank before
// figures only, as the window writes them: "2027年4月5日に回数券を 2,500円で買います(...)。"
std::string PurchaseSentence(const PlanPurchase& purchase) {
  const std::string name = PlanWayName(purchase.way);
  // Only an ASCII digit as the first byte counts as a figure, as in "1か月定期券".
  const bool figureFirst = name.front() >= '0' && name.front() <= '9';
  std::string sentence =
      JapaneseDateText(purchase.date) + (figureFirst ? "に " : "に") + name + "を ";
  AppendYen(sentence, purchase.way.price);
  sentence += "で買います(";
  // A purchase without validUntil reads 期限なし.
  sentence += purchase.validUntil ? JapaneseDateText(*purchase.validUntil) + "まで" : "期限なし";
  return sentence + ")。";
}

// How the rides of the cheapest plan are paid, one sentence for each way that pays some.
void AppendRideSentences(const CommutePlanResult& result, std::vector<std::string>& sentences) {
  // Only the ride and point fields are summed; the rest of `all` keeps its defaults and is not
  // read.
  PlanMonth all;
  for (const PlanMonth& month : result.best.months) {
    all.passRides += month.passRides;
    all.icRides += month.icRides;
    all.ticketRides += month.ticketRides;
    all.couponRides += month.couponRides;
    all.icPoints += month.icPoints;
  }
  const auto ridesSentence = [](std::string_view way, int rides) {
    std::string sentence(way);
    sentence += "で乗るのは ";
    AppendInteger(sentence, rides);
    return sentence + "回";
  };
  if (all.passRides > 0) sentences.push_back(ridesSentence("定期券", all.passRides) + "。");
  const WayOfPaying* ic = SoldWay(result, PaymentKind::IcCard);
  // The IC amount is the price times the rides, less the points. For example, price 160, 30 rides
  // and 200 points give 4,800 − 200 = 4,600円, and ポイントを引いて appears only when the points are above
  // zero.
  if (all.icRides > 0 && ic) {
    std::string sentence = ridesSentence("ICカード", all.icRides);
    sentence += all.icPoints > 0 ? "、ポイントを引いて " : "、";
    AppendYen(sentence, ic->price * all.icRides - all.icPoints);
    sentences.push_back(sentence + "。");
  }
  const WayOfPaying* ticket = SoldWay(result, PaymentKind::Ticket);
  if (all.ticketRides > 0 && ticket) {
    std::string sentence = ridesSentence("切符", all.ticketRides) + "、";
    AppendYen(sentence, ticket->price * all.ticketRides);
    sentences.push_back(sentence + "。");
  }
  // Coupon rides get a count but no amount.
  if (all.couponRides > 0) sentences.push_back(ridesSentence("回数券", all.couponRides) + "。");
}

// "切符だけなら 51,660円。", "1か月定期券を続けて買うと 44,760円。"
std::string WayAloneSentence(const WayTotal& way) {
  std::string sentence = PlanWayName(way.way);
  switch (way.way.kind) {
    case PaymentKind::Ticket:
    case PaymentKind::IcCard:
      sentence += "だけなら ";
      break;
    case PaymentKind::CouponBook:
      sentence += "(足りない分は切符)なら ";
      break;
    case PaymentKind::Pass:
      sentence += "を続けて買うと ";
      break;
  }
  AppendYen(sentence, way.total);
  return sentence + "。";
}

// The pass is compared with the IC card when it is offered, otherwise with the ticket. When
// neither is offered the result is an empty string, which CommutePlanSentences drops.
std::string BreakEvenSentence(const CommutePlanResult& result, const PassBreakEven& pass) {
  const bool hasIc = SoldWay(result, PaymentKind::IcCard) != nullptr;
  const bool hasTicket = SoldWay(result, PaymentKind::Ticket) != nullptr;
  if (!hasIc && !hasTicket) return {};
  const std::string other = hasIc ? "ICカード" : "切符";
  std::string sentence = PlanWayName(pass.pass) + "は、月に ";
  // Without daysPerMonth, the sentence says that even 31 days a month never makes the pass
  // cheaper.
  if (!pass.daysPerMonth) return sentence + "31日通っても" + other + "より安くなりません。";
  AppendInteger(sentence, *pass.daysPerMonth);
  return sentence + "日以上通うなら" + other + "より安くなります。";
}

}  // namespace

std::string PlanWayName(const WayOfPaying& way) {
  switch (way.kind) {
    case PaymentKind::Ticket:
      return "切符";
    case PaymentKind::IcCard:
      return "ICカード";
    case PaymentKind::CouponBook:
      return "回数券";
    case PaymentKind::Pass:
      return std::to_string(way.months) + "か月定期券";
  }
  return {};
}

std::string JapaneseDateText(const CivilDate& date) {
  return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
         std::to_string(date.day) + "日";
}

// The order is: the period, the cheapest total, each purchase in plan order, the ride sentences,
// each single way's total, and then one break-even sentence per pass.
std::vector<std::string> CommutePlanSentences(const CommutePlanResult& result) {
  std::vector<std::string> sentences = {PeriodSentence(result)};
  std::string best = "いちばん安い買い方は ";
  AppendYen(best, result.best.total);
  sentences.push_back(best + "。");
  for (const PlanPurchase& purchase : result.best.purchases) {
    sentences.push_back(PurchaseSentence(purchase));
  }
  AppendRideSentences(result, sentences);
  for (const WayTotal& way : result.singleWays) sentences.push_back(WayAloneSentence(way));
  for (const PassBreakEven& pass : result.breakEven) {
    std::string sentence = BreakEvenSentence(result, pass);
    if (!sentence.empty()) sentences.push_back(std::move(sentence));
  }
  return sentences;
}

}  // namespace tarvola
