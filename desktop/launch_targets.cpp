// The help file's path and the calculator programs.
#include "desktop/launch_targets.h"

#include "platform/system/path_names.h"

namespace tarvola {

std::string HelpFilePath(std::string_view executablePath) {
  return WithExtension(executablePath, ".chm");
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
