// Fixed captions of the comparison window that the outputs repeat, kept in one place so that the
// window, the report and the worksheet always show the same words.
#pragma once

#include "resources/app_texts.h"

#include <string>
#include <string_view>

namespace tarvola::form_texts {

// The group boxes of the three ways of paying.
inline constexpr std::string_view GroupBox1 = "毎回切符を買うと";
inline constexpr std::string_view GroupBox2 = "回数券を買うと";
inline constexpr std::string_view GroupBox3 = "定期券を買うと";

// The caption labels on the right of the edits.
inline constexpr std::string_view LabeledEdit1 = "円区間を、";
inline constexpr std::string_view LabeledEdit2 = "回通うと、";
inline constexpr std::string_view LabeledEdit3 = "枚分の金額で、";
inline constexpr std::string_view LabeledEdit4 = "枚買えるので、";
inline constexpr std::string_view LabeledEdit5 = "円は、";
inline constexpr std::string_view LabeledEdit6 = "円で、";

// The footer of the report and of the worksheet: by『Tarvola』V1.8
inline std::string ProductFooter() {
  std::string footer = "by『";
  footer += AppCaption;
  footer += "』";
  footer += AppVersion;
  return footer;
}

}  // namespace tarvola::form_texts
