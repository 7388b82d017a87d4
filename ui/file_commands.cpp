// Open, Save Data, drops, the command-line file and the settings file on the desktop services.
#include "ui/file_commands.h"

#include "desktop/xdg_folders.h"
#include "files/comparison_data.h"
#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/settings_location.h"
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

namespace tarvola {
namespace {

const QString kDataFileFilter =
    QStringLiteral("データファイル(*.dat)|*.dat|すべてのファイル(*.*)|*.*");

std::string Utf8(const QString& text) {
  return text.toStdString();
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The path of the first file in a drag, or empty when it carries no local file first.
QString FirstDraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

}  // namespace

FileCommands::FileCommands(QWidget& window, ComparisonForm& form, Services services,
                           QString& lastFolder, std::function<void()> showModelState,
                           const QString& executablePath)
    : window_(window),
      form_(form),
      services_(services),
      lastFolder_(lastFolder),
      showModelState_(std::move(showModelState)),
      executablePath_(executablePath),
      settingsPath_(FromUtf8(ChooseSettingsFilePath(Utf8(executablePath),
                                                    ConfigHome(ProcessEnvironment()).path,
                                                    SystemSettingsPlaceProbe()))) {
  window_.setAcceptDrops(true);
  // Installed on the application, so that a drop on a control that takes text drops of its own
  // (an edit) still loads the file instead of pasting its name.
  qApp->installEventFilter(this);
}

FileCommands::~FileCommands() {
  qApp->removeEventFilter(this);
}

QString FileCommands::CommandLineDataFile(const QStringList& arguments) {
  const QString argument = arguments.value(1);
  if (argument.isEmpty() || !QDir::isRelativePath(argument)) return argument;
  return QDir::current().absoluteFilePath(argument);
}

bool FileCommands::RestoreAtStartup(const QString& commandLineFile) {
  const ProfileDocument settings = ReadProfileFile(Utf8(settingsPath_));
  const StartupSettings startup = ReadStartupSettings(settings, StartupPlacementDefaults(window_));
  ApplyPlacement(window_, startup.placement, startup.state);
  ApplyComparisonData(startup.data, form_);
  if (!commandLineFile.isEmpty()) LoadComparisonData(Utf8(commandLineFile), form_);
  showModelState_();

  const std::string fileOrSettings =
      Utf8(commandLineFile.isEmpty() ? settingsPath_ : commandLineFile);
  lastFolder_ = FromUtf8(FolderOfPath(fileOrSettings));
  SetCaption(CaptionAfterStartup(Utf8(commandLineFile), Utf8(settingsPath_),
                                 form_.Edit(EditId::LabeledEdit1).text));
  return startup.saveState;
}

void FileCommands::SaveAtClose(bool saveState) {
  const std::string executable = Utf8(executablePath_);
  CloseSettings close;
  close.executableName = NameOfPath(executable);
  close.executableFolder = FolderOfPath(executable);
  close.saveState = saveState;
  close.placement = PlacementOf(window_);
  close.state = StateOf(window_);
  close.lastFolder = Utf8(QDir::toNativeSeparators(lastFolder_));
  if (SaveSettingsAtClose(Utf8(settingsPath_), close, form_)) {
    services_.messageBoxes.Error(
        FromUtf8(CannotWriteMessage(Utf8(QDir::toNativeSeparators(settingsPath_)))));
  }
}

FileDialogRequest FileCommands::DataFileRequest(const QString& title) const {
  FileDialogRequest request;
  request.title = title;
  request.filter = kDataFileFilter;
  request.defaultExtension = QStringLiteral("dat");
  request.initialFolder = lastFolder_;
  return request;
}

void FileCommands::Open1Click() {
  const std::optional<QString> path =
      services_.fileDialogs.Open(DataFileRequest(QStringLiteral("データファイルを開く")));
  if (!path) return;
  LoadDataFile(*path);
  SetCaption(DataFileCaption(Utf8(*path)));
  lastFolder_ = FromUtf8(FolderOfPath(Utf8(*path)));
}

void FileCommands::SaveAs1Click() {
  FileDialogRequest request = DataFileRequest(QStringLiteral("名前を付けて保存"));
  request.fileName = saveFileName_;
  request.overwritePrompt = true;
  const std::optional<QString> path = services_.fileDialogs.Save(request);
  if (!path) return;
  saveFileName_ = QFileInfo(*path).fileName();

  const bool saved = WriteAndConfirm(
      *path, [&] { return SaveComparisonData(Utf8(*path), true, form_); },
      [](const QString& shownPath, const Failure&) {
        return FromUtf8(CannotWriteMessage(Utf8(shownPath)));
      },
      services_.messageBoxes, lastFolder_);
  if (saved) SetCaption(DataFileCaption(Utf8(*path)));
}

void FileCommands::LoadDroppedFile(const QString& path) {
  LoadDataFile(path);
  lastFolder_ = FromUtf8(FolderOfPath(Utf8(path)));
  SetCaption(CaptionAfterDrop(Utf8(path), form_.Edit(EditId::LabeledEdit1).text));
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
  LoadComparisonData(Utf8(path), form_);
  showModelState_();
}

void FileCommands::SetCaption(const std::string& caption) {
  // "[*]" in a title is Qt's place for the modified mark; doubled it shows as written.
  window_.setWindowTitle(
      FromUtf8(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

}  // namespace tarvola
