// Writing the break-even sentences.
#include "output/break_even_text.h"

#include "core/number_format.h"

#include <array>
#include <optional>

namespace tarvola {
namespace {

struct WayName {
  PaymentWay way;
  std::string_view name;
};
constexpr std::array<WayName, 3> kWayNames = {
    {{kTicketsWay, "毎回の切符"}, {kCouponsWay, "回数券"}, {kPassWay, "定期券"}}};

std::string_view NameOf(PaymentWay way) {
  for (const WayName& entry : kWayNames) {
    if (entry.way == way) return entry.name;
  }
  return {};
}

// "往復 24回"
std::string TripsText(TripKind tripKind, int trips) {
  std::string text(TripKindWord(tripKind));
  text += ' ';
  AppendInteger(text, trips);
  text += "回";
  return text;
}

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
  for (const WayName& entry : kWayNames) {
    if ((range.ways & entry.way) != 0) names.push_back(entry.name);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) sentence += names.size() == 2 ? "と" : "、";
    sentence += names[i];
  }
  sentence +=
      names.size() > 1 ? "が同じ金額で、いちばん安くなります。" : "がいちばん安くなります。";
  return sentence;
}

std::string BeatsSentence(TripKind tripKind, PaymentWay cheaper, PaymentWay dearer,
                          std::optional<int> from) {
  std::string sentence;
  if (from) {
    sentence += NameOf(cheaper);
    sentence += "は ";
    sentence += TripsText(tripKind, *from);
    sentence += "以上で";
    sentence += NameOf(dearer);
    sentence += "よりお得です。";
  } else {
    sentence += NameOf(cheaper);
    sentence += "が";
    sentence += NameOf(dearer);
    sentence += "よりお得であり続ける回数は、";
    sentence += TripsText(tripKind, kMaxTripCount);
    sentence += "までにありません。";
  }
  return sentence;
}

}  // namespace

std::vector<std::string> BreakEvenSentences(const BreakEven& b) {
  if (!b.HasTripKind()) return {"片道か往復かが選ばれていないので、回数ごとの比較はできません。"};
  std::vector<std::string> sentences;
  if (!b.hasPass) {
    sentences.emplace_back("定期券の金額が入っていないので、毎回の切符と回数券だけを比べます。");
  }
  for (const CheapestRange& range : b.cheapest) {
    sentences.push_back(RangeSentence(b.tripKind, range));
  }
  if (b.hasPass) {
    sentences.push_back(BeatsSentence(b.tripKind, kPassWay, kCouponsWay, b.passBeatsCouponsFrom));
    sentences.push_back(BeatsSentence(b.tripKind, kPassWay, kTicketsWay, b.passBeatsTicketsFrom));
  }
  sentences.push_back(
      BeatsSentence(b.tripKind, kCouponsWay, kTicketsWay, b.couponsBeatTicketsFrom));
  return sentences;
}

}  // namespace tarvola
