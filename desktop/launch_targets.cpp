// The help file's path and the calculator programs.
#include "desktop/launch_targets.h"

namespace tarvola {

std::string HelpFilePath(std::string_view executablePath) {
#ifdef _WIN32
  constexpr std::string_view kSeparators = "\\/";
#else
  constexpr std::string_view kSeparators = "/";
#endif
  const std::size_t nameStart = executablePath.find_last_of(kSeparators);
  const std::size_t dot = executablePath.rfind('.');
  const bool hasExtension =
      dot != executablePath.npos && (nameStart == executablePath.npos || dot > nameStart);
  std::string path(hasExtension ? executablePath.substr(0, dot) : executablePath);
  path += ".chm";
  return path;
}

std::vector<std::string> CalculatorPrograms() {
#ifdef _WIN32
  return {"calc.exe"};
#else
  return {"gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
          "galculator",       "mate-calc", "xcalc"};
#endif
}

}  // namespace tarvola
