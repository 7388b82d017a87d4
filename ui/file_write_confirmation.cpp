// The export save dialog, the saved notice, the error box and LastFolder after a file was written.
#include "ui/file_write_confirmation.h"

#include "platform/qt/qt_text.h"
#include "resources/app_texts.h"

#include <QDir>

namespace tarvola {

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
  const QString shownPath = QDir::toNativeSeparators(path);
  if (const std::optional<Failure> failure = write()) {
    messageBoxes.Error(errorMessage(shownPath, *failure));
    return false;
  }
  messageBoxes.Notice(shownPath + FromUtf8(SavedNotice));
  lastFolder.MoveToFolderOf(PathToBytes(path));
  return true;
}

}  // namespace tarvola
