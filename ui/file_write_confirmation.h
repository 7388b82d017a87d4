// Every command that writes a file the user chose: the save dialog it asks with, and at its end
// the saved notice and LastFolder on success, the error box on failure.
#pragma once

#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"
#include "platform/system/failure.h"
#include "ui/last_folder.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace tarvola {

// The save dialog of an export (report, worksheet, chart): it opens in `folder` offering
// `fileName`, and asks before replacing a file and before creating one.
FileDialogRequest ExportSaveRequest(const QString& filter, const QString& defaultExtension,
                                    const QString& folder, const QString& fileName);

// Runs `write` for the file at `path`. When it worked, shows the notice "<path> に保存しました。"
// (native separators) and moves `lastFolder` to the file's folder; when it failed, shows
// `errorMessage(shownPath, failure)` in the error box and leaves `lastFolder` as it was. True when
// the file was written.
bool WriteAndConfirm(const QString& path, const std::function<std::optional<Failure>()>& write,
                     const std::function<QString(const QString&, const Failure&)>& errorMessage,
                     MessageBoxes& messageBoxes, LastFolder& lastFolder);

// A window's export of a picture or a table: the save dialog (ExportSaveRequest in `lastFolder`,
// offering `lastName`), then `write` for the chosen path (file-name bytes), confirmed as
// WriteAndConfirm does with the message for a file that cannot be made. The chosen name becomes
// `lastName` for the next export.
void SaveExport(FileDialogs& fileDialogs, MessageBoxes& messageBoxes, LastFolder& lastFolder,
                const QString& filter, const QString& extension, QString& lastName,
                const std::function<std::optional<Failure>(const std::string& path)>& write);

}  // namespace tarvola
