// Help menu commands through the shell, and the About box shown without blocking.
#include "ui/help_menu_commands.h"

#include "desktop/launch_targets.h"
#include "platform/qt/qt_text.h"
#include "resources/about_texts.h"
#include "resources/app_icon.h"
#include "ui/about_box.h"

namespace tarvola {

HelpMenuCommands::HelpMenuCommands(Shell& shell, MessageBoxes& messageBoxes,
                                   std::string executablePath)
    : shell_(shell), messageBoxes_(messageBoxes), executablePath_(std::move(executablePath)) {}

void HelpMenuCommands::StartCalculator() {
  // Tried in the order CalculatorPrograms lists them; the first one found is started without
  // arguments, and the rest are not tried.
  for (const std::string& program : CalculatorPrograms()) {
    if (const std::optional<QString> path = shell_.FindProgram(FromUtf8(program))) {
      shell_.StartDetached(*path, {});
      return;
    }
  }
  // Reached only when no listed program was found.
  messageBoxes_.Error(QStringLiteral("電卓のプログラムが見つかりません"));
}

void HelpMenuCommands::OpenHelpFile() {
  shell_.OpenFile(PathFromBytes(HelpFilePath(executablePath_)));
}

void HelpMenuCommands::OpenHomePage() {
  shell_.OpenUrl(FromUtf8(HomePageAddress));
}

AboutBox* HelpMenuCommands::ShowAboutBox(QWidget* mainWindow) {
  // Each call of the colour callback draws the next value from `colours_` through the captured
  // `this`.
  auto* box = new AboutBox(
      ApplicationIcon(), [this] { return ColourFromValue(colours_.Next()); }, mainWindow);
  // The box deletes itself on close, so the returned pointer must not be used once the box is
  // closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  // With the box as the connection's context, the connection ends when the box is deleted.
  QObject::connect(box, &QDialog::finished, box, [this](int result) {
    if (result == AboutBox::kHomePageResult) OpenHomePage();
  });
  // show() returns at once, so ShowAboutBox never waits for the box to close.
  box->show();
  return box;
}

}  // namespace tarvola
