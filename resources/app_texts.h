// Fixed texts of the program shared by the window, the outputs and the command-line companion.
#pragma once

#include "resources/project_info.h"

#include <string>
#include <string_view>

namespace tarvola {

// The product title: the application title, the window caption's own part, the boxes' caption.
inline constexpr std::string_view AppCaption = "Tarvola";

// The window's face, and the face that stands in for it where it is not installed.
inline constexpr std::string_view WindowFontFamily = "ＭＳ Ｐゴシック";
inline constexpr std::string_view FallbackFontFamily = "IPAPGothic";

// The notice after a save or an export, behind the file's full path.
inline constexpr std::string_view SavedNotice = " に保存しました。";

// The error box's message for a file that could not be created or replaced, with the system's
// description of the reason: ファイル "<path>" を作成できません。<reason>
inline std::string CannotCreateFileMessage(std::string_view path, std::string_view reason) {
  std::string text = "ファイル \"";
  text += path;
  text += "\" を作成できません。";
  text += reason;
  return text;
}

}  // namespace tarvola
