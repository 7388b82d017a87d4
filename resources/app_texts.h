// Fixed texts of the program shared by the window, the outputs and the command-line companion.
#pragma once

#include <string_view>

namespace tarvola {

// The product title: the application title, the window caption's own part, the boxes' caption.
inline constexpr std::string_view AppCaption = "Tarvola";

// The version written into the settings file, the report and worksheet footers and the About box.
inline constexpr std::string_view AppVersion = "V1.8";

// The window's face, and the face that stands in for it where it is not installed.
inline constexpr std::string_view WindowFontFamily = "ＭＳ Ｐゴシック";
inline constexpr std::string_view FallbackFontFamily = "IPAPGothic";

// The notice after a save or an export, behind the file's full path.
inline constexpr std::string_view SavedNotice = " に保存しました。";

}  // namespace tarvola
