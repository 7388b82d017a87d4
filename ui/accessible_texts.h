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

}  // namespace tarvola::accessible_texts
