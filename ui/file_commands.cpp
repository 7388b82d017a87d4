// Open, Save Data, drops, the command-line file and the settings file on the desktop services.
#include "ui/file_commands.h"

#include "desktop/xdg_folders.h"
#include "files/comparison_data.h"
#include "files/file_names.h"
#include "files/settings_file.h"
#include "platform/qt/qt_text.h"
#include "platform/system/path_names.h"
#include "platform/system/profile_file.h"
#include "ui/file_write_confirmation.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "platform/system/folders.h"
#endif

namespace tarvola {
namespace {

// The XDG config home, or "" when the environment names no home folder; on Windows %APPDATA%.
std::string ConfigHomeOrNone() {
#ifdef _WIN32
  return UserSettingsHome();
#else
  std::string folder;
  if (ConfigHome(ProcessEnvironment(), folder)) return {};
  return folder;
#endif
}

const QString kDataFileFilter =
    QStringLiteral("データファイル(*.dat)|*.dat|すべてのファイル(*.*)|*.*");

// The path of the first file in a drag, or empty when it carries no local file first.
QString FirstDraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

}  // namespace

FileCommands::FileCommands(QWidget& window, ComparisonForm& form, Services services,
                           LastFolder& lastFolder, std::function<void()> showModelState,
                           const QString& executablePath)
    : window_(window),
      form_(form),
      services_(services),
      lastFolder_(lastFolder),
      showModelState_(std::move(showModelState)),
      executablePath_(executablePath),
      settingsPaths_(ChooseSettingsFilePaths(PathToBytes(executablePath), ConfigHomeOrNone(),
                                             SystemSettingsPlaceProbe())),
      settingsPath_(PathFromBytes(settingsPaths_.write)) {
  window_.setAcceptDrops(true);
  // Installed on the application, so that a drop on a control that takes text drops of its own
  // (an edit) still loads the file instead of pasting its name.
  qApp->installEventFilter(this);
}

FileCommands::~FileCommands() {
  qApp->removeEventFilter(this);
}

std::string FileCommands::CommandLineDataFile(int argc, const char* const* argv) {
  if (argc < 2 || *argv[1] == '\0') return {};
#ifdef _WIN32
  // UTF-8, as paths are inside the program on Windows.
  return PathToBytes(QFileInfo(PathFromBytes(argv[1])).absoluteFilePath());
#else
  const std::filesystem::path argument(argv[1]);
  if (argument.is_absolute()) return argv[1];
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
  return error ? std::string(argv[1]) : absolute.string();
#endif
}

bool FileCommands::RestoreAtStartup(const std::string& commandLineFile) {
  const std::string& settingsPath = settingsPaths_.read;
  const ProfileDocument settings = ReadProfileFile(settingsPath);
  const StartupSettings startup = ReadStartupSettings(settings, StartupPlacementDefaults(window_));
  ApplyPlacement(window_, startup.placement, startup.state);
  ApplyComparisonData(startup.data, form_);
  if (!commandLineFile.empty()) LoadComparisonData(commandLineFile, form_);
  showModelState_();

  lastFolder_.MoveToFolderOf(commandLineFile.empty() ? settingsPath : commandLineFile);
  SetCaption(
      CaptionAfterStartup(commandLineFile, settingsPath, form_.Edit(EditId::LabeledEdit1).text));
  return startup.saveState;
}

void FileCommands::SaveAtClose(bool saveState) {
  // The executable's name and folder and LastFolder are texts of the settings file, written with
  // the system's separators.
  const std::string executable = ToUtf8(QDir::toNativeSeparators(executablePath_));
  CloseSettings close;
  close.executableName = NameOfPath(executable);
  close.executableFolder = FolderOfPath(executable);
  close.saveState = saveState;
  close.placement = PlacementOf(window_);
  close.state = StateOf(window_);
  close.lastFolder = ToUtf8(QDir::toNativeSeparators(lastFolder_.Folder()));
  if (SaveSettingsAtClose(PathToBytes(settingsPath_), close, form_)) {
    services_.messageBoxes.Error(
        FromUtf8(CannotWriteMessage(ToUtf8(QDir::toNativeSeparators(settingsPath_)))));
  }
}

FileDialogRequest FileCommands::DataFileRequest(const QString& title) const {
  FileDialogRequest request;
  request.title = title;
  request.filter = kDataFileFilter;
  request.defaultExtension = QStringLiteral("dat");
  request.initialFolder = lastFolder_.Folder();
  return request;
}

void FileCommands::Open1Click() {
  const std::optional<QString> path =
      services_.fileDialogs.Open(DataFileRequest(QStringLiteral("データファイルを開く")));
  if (!path) return;
  LoadDataFile(*path);
  SetCaption(DataFileCaption(PathToBytes(*path)));
  lastFolder_.MoveToFolderOf(PathToBytes(*path));
}

void FileCommands::SaveAs1Click() {
  FileDialogRequest request = DataFileRequest(QStringLiteral("名前を付けて保存"));
  request.fileName = saveFileName_;
  request.overwritePrompt = true;
  const std::optional<QString> path = services_.fileDialogs.Save(request);
  if (!path) return;
  saveFileName_ = QFileInfo(*path).fileName();

  const bool saved = WriteAndConfirm(
      *path, [&] { return SaveComparisonData(PathToBytes(*path), true, form_); },
      [](const QString& shownPath, const Failure&) {
        return FromUtf8(CannotWriteMessage(ToUtf8(shownPath)));
      },
      services_.messageBoxes, lastFolder_);
  if (saved) SetCaption(DataFileCaption(PathToBytes(*path)));
}

void FileCommands::LoadDroppedFile(const QString& path) {
  LoadDataFile(path);
  lastFolder_.MoveToFolderOf(PathToBytes(path));
  SetCaption(CaptionAfterDrop(PathToBytes(path), form_.Edit(EditId::LabeledEdit1).text));
}

bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return false;
  }
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget == nullptr || widget->window() != &window_) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = FirstDraggedFile(drop->mimeData());
  if (path.isEmpty()) return false;
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) LoadDroppedFile(path);
  return true;
}

void FileCommands::LoadDataFile(const QString& path) {
  LoadComparisonData(PathToBytes(path), form_);
  showModelState_();
}

void FileCommands::SetCaption(const std::string& caption) {
  // The caption is a file's name (in the file-name encoding) or the title. "[*]" in a title is
  // Qt's place for the modified mark; doubled it shows as written.
  window_.setWindowTitle(
      PathFromBytes(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

}  // namespace tarvola
