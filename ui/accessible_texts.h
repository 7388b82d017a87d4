// What assistive technology says about each input of the window: a name that tells what the
// control holds, unique in the window and clear without the sentence around it, and a
// description with the words beside the control and its limits; a choice is described by a whole
// sentence that says what choosing it does.
#pragma once

#include <string_view>

namespace tarvola::accessible_texts {

struct Description {
  std::string_view name;
  std::string_view description;
};

inline constexpr Description LabeledEdit1 = {"片道運賃（円）", "円区間を、（数字6桁まで）"};
inline constexpr Description ComboBox1 = {"片道か往復か", "片道または往復を選びます"};
inline constexpr Description ComboBox1Text = {"片道か往復かの入力欄", "片道または往復と入力します"};
inline constexpr Description LabeledEdit2 = {"通う回数", "回通うと、（1から180回まで）"};
inline constexpr Description UpDown2 = {"通う回数の増減", "1から180回まで"};
inline constexpr Description RadioButton1 = {"回数券の値段を運賃の枚数分で指定",
                                             "回数券1冊の値段を、運賃の何枚分かで入れます。"};
inline constexpr Description LabeledEdit3 = {"回数券1冊の値段（運賃の枚数分）",
                                             "枚分の金額で、（1から100枚分まで）"};
inline constexpr Description UpDown3 = {"回数券1冊の値段（運賃の枚数分）の増減",
                                        "1から100枚分まで"};
inline constexpr Description RadioButton2 = {"回数券の値段を金額で指定",
                                             "回数券1冊の値段を、円で入れます。"};
inline constexpr Description LabeledEdit6 = {"回数券1冊の値段（円）", "円で、（数字5桁まで）"};
inline constexpr Description LabeledEdit4 = {"回数券1冊の枚数", "枚買えるので、（1から100枚まで）"};
inline constexpr Description UpDown4 = {"回数券1冊の枚数の増減", "1から100枚まで"};
inline constexpr Description LabeledEdit5 = {"定期券の値段（円）",
                                             "円は、（定期券の金額を入れて下さい。数字7桁まで）"};

// The bottom button is named by what it does; while it shows the verdict, the verdict is its
// description, otherwise its tooltip is.
inline constexpr std::string_view Button1 = "閉じる";
inline constexpr std::string_view Button1Hint = "終了します";
inline constexpr std::string_view PassHint = "定期券の金額を入れて下さい";

// The plan window "通勤プラン". Each input's description gives its form and limits; a refused
// input is named in the window's message by these words too.
inline constexpr Description PlanFirst = {"最初の日", "2000-01-01から2099-12-31までの日付"};
inline constexpr Description PlanLast = {"最後の日", "最初の日から数えて731日目まで"};
inline constexpr Description PlanWeekdays = {"通う曜日", "1つ以上選びます"};
inline constexpr std::string_view PlanWeekdayNames[] = {
    "月曜日に通う", "火曜日に通う", "水曜日に通う", "木曜日に通う",
    "金曜日に通う", "土曜日に通う", "日曜日に通う"};
inline constexpr Description PlanHolidaysOff = {"祝日は休み",
                                                "国民の祝日と休日には、曜日にかかわらず通いません"};
inline constexpr Description PlanDaysOff = {"休みの日",
                                            "通わない日付を、2027-05-06 のようにカンマで区切って"};
inline constexpr Description PlanExtraDays = {
    "追加で通う日",
    "曜日や祝日にかかわらず通う日付を、カンマで区切って。休みの日と同じ日は入れません"};
inline constexpr Description PlanRidesPerDay = {"1日の乗車回数", "1から4回まで、往復なら2回"};
inline constexpr Description PlanIcFare = {"ICカードの運賃（円）",
                                           "1から999999円まで、空欄ならICカードを使いません"};
inline constexpr Description PlanPointsPreset = {"ICカードのポイントの種類",
                                                 "選ぶと、右の欄に条件が入ります"};
inline constexpr Description PlanPoints = {
    "ICカードのポイントの条件（K:A:B）",
    "月のK回目の乗車で運賃のA%、それより後は毎回B%がポイントに。Kは1から99、AとBは0から100、"
    "空欄ならポイントなし"};
inline constexpr Description PlanTicketFare = {"切符の運賃（円）",
                                               "1から999999円まで、空欄なら切符を買いません"};
inline constexpr Description PlanTicketsPerBook = {"回数券1冊の枚数",
                                                   "1から99枚まで、空欄なら回数券を買いません"};
inline constexpr Description PlanFaresMode = {"回数券の値段を運賃の枚数分で指定", "運賃の枚数分"};
inline constexpr Description PlanFaresPerBook = {
    "回数券1冊の値段（運賃の枚数分）", "1から99枚分まで、1冊の枚数以下。切符の運賃が要ります"};
inline constexpr Description PlanAmountMode = {"回数券の値段を金額で指定", "金額"};
inline constexpr Description PlanBookPrice = {"回数券1冊の値段（円）", "1から99999999円まで"};
inline constexpr Description PlanBookMonths = {"回数券の有効期間（か月）",
                                               "0から12か月まで、0は期限なし"};
inline constexpr Description PlanPass1 = {"1か月定期券の値段（円）",
                                          "1から99999999円まで、空欄なら買いません"};
inline constexpr Description PlanPass3 = {"3か月定期券の値段（円）",
                                          "1から99999999円まで、空欄なら買いません"};
inline constexpr Description PlanPass6 = {"6か月定期券の値段（円）",
                                          "1から99999999円まで、空欄なら買いません"};

// What the plan window shows. The best total is named by its sentence ("いちばん安い買い方は
// 40,280円"); it and the picture are described by the plan's sentences.
inline constexpr std::string_view PlanBestTotal = "いちばん安い買い方";
inline constexpr std::string_view PlanPicture = "いちばん安い買い方の図";
inline constexpr Description PlanWays = {"買い方ごとの合計",
                                         "期間の合計と、定期券が月に何日から得になるか"};
// The sentences are read as their whole text (their name); this says what they are.
inline constexpr std::string_view PlanSentences = "通勤プランの結果";
inline constexpr std::string_view PlanRefusal = "入力の誤り";

}  // namespace tarvola::accessible_texts
