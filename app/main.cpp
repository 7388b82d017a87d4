// tarvola: the program's entry point. One instance runs per executable name and user; a later
// start tells the user, brings the running one to the front and ends without a window of its own.
#include "platform/qt/activation_listener.h"
#include "platform/qt/executable_names.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/window_activation.h"
#include "platform/system/clock.h"
#include "platform/system/instance_guard.h"
#include "resources/app_texts.h"
#include "ui/tform1.h"
#include "ui/window_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvola {
namespace {

bool AsksForVersion(int argc, char** argv) {
  return argc == 2 && std::string_view(argv[1]) == "--version";
}

int PrintVersion() {
  const std::string line = std::string(AppCaption) + ' ' + std::string(AppVersion) + '\n';
  std::fputs(line.c_str(), stdout);
  return 0;
}

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt's own texts (the file dialogs, the edits' context menus) in Japanese, like all of ours.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts);
  }
  // Menus, boxes and dialogs in the window's Japanese face, so every text is drawn from one font.
  QFont applicationFont = QApplication::font();
  applicationFont.setFamilies(JapaneseGothicFamilies());
  QApplication::setFont(applicationFont);
  const QString executablePath = QCoreApplication::applicationFilePath();
  // Until the program names itself, boxes carry the title the platform derives from the file name.
  QCoreApplication::setApplicationName(DefaultApplicationTitle(executablePath));

  InstanceGuard guard(InstanceNameFromExecutablePath(executablePath).toStdString());
  if (guard.Acquire() == InstanceGuardOutcome::HeldElsewhere) {
    QtMessageBoxes().Notice(QStringLiteral("既に起動されています。"));
    guard.ActivateRunningInstance();
    return 0;
  }
  // Unavailable goes ahead as the running instance: a guard that cannot be set up must not keep
  // the program from starting.

  // The application title; setApplicationDisplayName is left alone because Qt would append it
  // to every window title, the caption "確認" of the question box included.
  QCoreApplication::setApplicationName(QString::fromUtf8(AppCaption.data(), AppCaption.size()));

  QtMessageBoxes messageBoxes;
  QtFileDialogs fileDialogs(messageBoxes);
  QtShell shell;
  QtClipboard clipboard;
  SystemClock clock;
  TForm1 form(Services{messageBoxes, fileDialogs, shell, clipboard, clock}, executablePath,
              FileCommands::CommandLineDataFile(QCoreApplication::arguments()));
  const ActivationListener activationListener(guard, [&form] { BringWindowToFront(form); });
  form.show();
  application.exec();
  return 0;
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
  if (tarvola::AsksForVersion(argc, argv)) return tarvola::PrintVersion();
  return tarvola::RunProgram(argc, argv);
}
