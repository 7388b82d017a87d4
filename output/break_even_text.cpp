// Writing the break-even sentences.
#include "output/break_even_text.h"

#include "core/number_format.h"

#include <optional>

namespace tarvola {
namespace {

// "往復 24回"
std::string TripsText(TripKind tripKind, int trips) {
  // TripKindWord gives the leading word and the count follows after a space, so trips 24 gives "往復
  // 24回" when that word is "往復".
  std::string text(TripKindWord(tripKind));
  text += ' ';
  AppendInteger(text, trips);
  text += "回";
  return text;
}

// A range of one count reads "往復 5回は、", and a wider one reads "往復 5回から 23回までは、". The ways are
// named in kComparisonWays order, so the sentence does not depend on how range.ways stores them.
std::string RangeSentence(TripKind tripKind, const CheapestRange& range) {
  std::string sentence = TripsText(tripKind, range.from);
  if (range.to != range.from) {
    sentence += "から ";
    AppendInteger(sentence, range.to);
    sentence += "回までは、";
  } else {
    sentence += "は、";
  }
  std::vector<std::string_view> names;
  for (const PaymentKind way : kComparisonWays) {
    if (range.ways.Contains(way)) names.push_back(PaymentWayName(way));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Two names are joined by "と" and three or more by "、": for example "回数券と定期券", or
    // "毎回の切符、回数券、定期券".
    if (i > 0) sentence += names.size() == 2 ? "と" : "、";
    sentence += names[i];
  }
  sentence +=
      names.size() > 1 ? "が同じ金額で、いちばん安くなります。" : "がいちばん安くなります。";
  return sentence;
}

std::string BeatsSentence(TripKind tripKind, PaymentKind cheaper, PaymentKind dearer,
                          std::optional<int> from) {
  std::string sentence;
  // An empty `from` means the cheaper way never stays ahead up to kMaxTripCount trips, so the
  // sentence says so instead of giving a count.
  if (from) {
    sentence += PaymentWayName(cheaper);
    sentence += "は ";
    sentence += TripsText(tripKind, *from);
    sentence += "以上で";
    sentence += PaymentWayName(dearer);
    sentence += "よりお得です。";
  } else {
    sentence += PaymentWayName(cheaper);
    sentence += "が";
    sentence += PaymentWayName(dearer);
    sentence += "よりお得であり続ける回数は、";
    sentence += TripsText(tripKind, kMaxTripCount);
    sentence += "までにありません。";
  }
  return sentence;
}

}  // namespace

std::string_view PaymentWayName(PaymentKind way) {
  switch (way) {
    case PaymentKind::Ticket:
      return "毎回の切符";
    case PaymentKind::CouponBook:
      return "回数券";
    case PaymentKind::Pass:
      return "定期券";
    case PaymentKind::IcCard:
      // IcCard falls through to the empty view returned below.
      break;  // not one of the comparison's ways
  }
  return {};
}

std::vector<std::string> BreakEvenSentences(const BreakEven& b) {
  // Without a trip kind, this notice is the only sentence.
  if (!b.HasTripKind()) return {"片道か往復かが選ばれていないので、回数ごとの比較はできません。"};
  std::vector<std::string> sentences;
  // Without a pass, the notice comes first and the ticket and coupon ranges still follow.
  if (!b.hasPass) {
    sentences.emplace_back("定期券の金額が入っていないので、毎回の切符と回数券だけを比べます。");
  }
  for (const CheapestRange& range : b.cheapest) {
    sentences.push_back(RangeSentence(b.tripKind, range));
  }
  if (b.hasPass) {
    sentences.push_back(BeatsSentence(b.tripKind, PaymentKind::Pass, PaymentKind::CouponBook,
                                      b.passBeatsCouponsFrom));
    sentences.push_back(
        BeatsSentence(b.tripKind, PaymentKind::Pass, PaymentKind::Ticket, b.passBeatsTicketsFrom));
  }
  // Coupons against tickets is written whether or not there is a pass, always last.
  sentences.push_back(BeatsSentence(b.tripKind, PaymentKind::CouponBook, PaymentKind::Ticket,
                                    b.couponsBeatTicketsFrom));
  return sentences;
}

}  // namespace tarvola
