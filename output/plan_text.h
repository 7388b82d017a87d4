// The commute plan in Japanese sentences, in the style of the main window's: the period, the
// cheapest total, one line for each purchase, how the other rides are paid, each way alone, and
// from how many commute days a month each pass pays.
#pragma once

#include "core/commute_plan.h"
#include "core/ways_of_paying.h"

#include <string>
#include <vector>

namespace tarvola {

// The name of a way as the plan writes it: "切符", "ICカード", "回数券", "1か月定期券".
std::string PlanWayName(const WayOfPaying& way);

// "2027年4月1日"
std::string JapaneseDateText(const CivilDate& date);

// One sentence a line, for example:
//   2027年4月1日から2027年7月31日までに通う日は 82日、乗車は 164回。
//   いちばん安い買い方は 28,380円。
//   2027年4月1日に 1か月定期券を 7,460円で買います(2027年4月30日まで)。
//   ICカードで乗るのは 32回、ポイントを引いて 6,000円。
//   切符だけなら 34,440円。
//   1か月定期券は、月に 20日以上通うならICカードより安くなります。
std::vector<std::string> CommutePlanSentences(const CommutePlanResult& result);

}  // namespace tarvola
