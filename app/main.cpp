// tarvola: the program's entry point. One instance runs per executable name and user; a later
// start tells the user, brings the running one to the front and ends without a window of its own.
#include "desktop/xdg_folders.h"
#include "files/settings_location.h"
#include "platform/qt/activation_listener.h"
#include "platform/qt/executable_names.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_activation.h"
#include "platform/system/clock.h"
#include "platform/system/instance_guard.h"
#include "resources/app_texts.h"
#include "ui/screen_reader_status.h"
#include "ui/tform1.h"
#include "ui/window_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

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

// Qt's own texts (the file dialogs, the edits' context menus) in Japanese, like all of ours.
void LoadQtTexts(QTranslator& qtTexts) {
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts);
  }
}

// Runs `work` from the event loop once `window` has painted its first frame: what the first
// frame does not show need not delay it.
class AfterFirstFrame : public QObject {
 public:
  AfterFirstFrame(QWidget& window, std::function<void()> work) : work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && work_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, std::exchange(work_, nullptr));
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

// The data file named on the command line, as an absolute path. On Windows the arguments come
// from the wide command line that Qt reads: the narrow ones hold only what the code page can.
std::string CommandLineFile([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  std::vector<std::string> arguments;
  for (const QString& argument : QCoreApplication::arguments()) {
    arguments.push_back(PathToBytes(argument));
  }
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return FileCommands::CommandLineDataFile(static_cast<int>(pointers.size()), pointers.data());
#else
  return FileCommands::CommandLineDataFile(argc, argv);
#endif
}

int RunProgram(int argc, char** argv) {
  KeepAccessibilityBridgeReady();  // a screen reader started later reaches the window
  QApplication application(argc, argv);
  // Menus, boxes and dialogs in the window's Japanese face, so every text is drawn from one font.
  QFont applicationFont = QApplication::font();
  applicationFont.setFamilies(JapaneseGothicFamilies());
  QApplication::setFont(applicationFont);
  const QString executablePath = QCoreApplication::applicationFilePath();
  // Until the program names itself, boxes carry the title the platform derives from the file name.
  QCoreApplication::setApplicationName(DefaultApplicationTitle(executablePath));

  QTranslator qtTexts;
  // The guard's files lie beside the settings, in a folder of the user's configuration folder:
  // one place that every start of this user finds, whatever else its environment says.
  std::string configHome;
  const bool hasConfigHome = !ConfigHome(ProcessEnvironment(), configHome);
  InstanceGuard guard(
      ToUtf8(InstanceNameFromExecutablePath(executablePath)),
      InstanceGuard::DefaultFolder(hasConfigHome ? ProgramConfigFolder(configHome) : ""));
  if (guard.Acquire() == InstanceGuardOutcome::HeldElsewhere) {
    LoadQtTexts(qtTexts);
    QtMessageBoxes().Notice(QStringLiteral("既に起動されています。"));
#ifdef _WIN32
    // Windows lets a program come to the front only when the one in front allows it.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    guard.ActivateRunningInstance();
    return 0;
  }
  // Unavailable goes ahead as the running instance: a guard that cannot be set up must not keep
  // the program from starting.

  // The application title; setApplicationDisplayName is left alone because Qt would append it
  // to every window title, the caption "確認" of the question box included.
  QCoreApplication::setApplicationName(FromUtf8(AppCaption));

  QtMessageBoxes messageBoxes;
  QtFileDialogs fileDialogs(messageBoxes);
  QtShell shell;
  QtClipboard clipboard;
  SystemClock clock;
  TForm1 form(Services{messageBoxes, fileDialogs, shell, clipboard, clock}, executablePath,
              CommandLineFile(argc, argv));
  const ActivationListener activationListener(guard, [&form] { BringWindowToFront(form); });
  // The window shows none of Qt's texts; its dialogs and context menus open later.
  const AfterFirstFrame deferredWork(form, [&qtTexts] { LoadQtTexts(qtTexts); });
  form.show();
  application.exec();
  return 0;
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
#ifndef _WIN32
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the file size limit fails and is reported
#endif
  if (tarvola::AsksForVersion(argc, argv)) return tarvola::PrintVersion();
  return tarvola::RunProgram(argc, argv);
}
