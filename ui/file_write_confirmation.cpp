// The export save dialog, the saved notice, the error box and LastFolder after a file was written.
#include "ui/file_write_confirmation.h"

#include "platform/qt/qt_text.h"
#include "resources/app_texts.h"

#include <QDir>
#include <QFileInfo>

namespace tarvola {

// Fields not set here keep the values FileDialogRequest gives them by default.
FileDialogRequest ExportSaveRequest(const QString& filter, const QString& defaultExtension,
                                    const QString& folder, const QString& fileName) {
  FileDialogRequest request;
  request.filter = filter;
  request.defaultExtension = defaultExtension;
  request.initialFolder = folder;
  request.fileName = fileName;
  request.overwritePrompt = true;
  request.createPrompt = true;
  return request;
}

bool WriteAndConfirm(const QString& path, const std::function<std::optional<Failure>()>& write,
                     const std::function<QString(const QString&, const Failure&)>& errorMessage,
                     MessageBoxes& messageBoxes, LastFolder& lastFolder) {
  // Computed once so the error box and the notice show the same text, while the unconverted path
  // still goes to PathToBytes for LastFolder.
  const QString shownPath = QDir::toNativeSeparators(path);
  // An empty optional from `write` means success; any Failure ends here, with no notice and
  // LastFolder left where it was.
  if (const std::optional<Failure> failure = write()) {
    messageBoxes.Error(errorMessage(shownPath, *failure));
    return false;
  }
  messageBoxes.Notice(shownPath + FromUtf8(SavedNotice));
  // Runs only after the notice, so the folder moves only for a file that was written.
  lastFolder.MoveToFolderOf(PathToBytes(path));
  return true;
}

void SaveExport(FileDialogs& fileDialogs, MessageBoxes& messageBoxes, LastFolder& lastFolder,
                const QString& filter, const QString& extension, QString& lastName,
                const std::function<std::optional<Failure>(const std::string& path)>& write) {
  // The dialog opens in the folder of the last successful open, save or export, offering the name
  // chosen the time before.
  const std::optional<QString> path =
      fileDialogs.Save(ExportSaveRequest(filter, extension, lastFolder.Folder(), lastName));
  // A cancelled dialog writes nothing and leaves `lastName` and LastFolder untouched.
  if (!path) return;
  // Only the file name is kept, not its folder; it is kept even if the write below fails.
  lastName = QFileInfo(*path).fileName();
  WriteAndConfirm(
      *path, [&] { return write(PathToBytes(*path)); },
      [](const QString& shownPath, const Failure& failure) {
        return FromUtf8(CannotCreateFileMessage(ToUtf8(shownPath), failure.error.message()));
      },
      messageBoxes, lastFolder);
}

}  // namespace tarvola
