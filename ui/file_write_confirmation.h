// The end of every command that writes a file the user chose: the saved notice and LastFolder on
// success, the error box on failure.
#pragma once

#include "platform/qt/message_boxes.h"
#include "platform/system/failure.h"

#include <QString>

#include <functional>
#include <optional>

namespace tarvola {

// Runs `write` for the file at `path`. When it worked, shows the notice "<path> に保存しました。"
// (native separators) and moves `lastFolder` to the file's folder; when it failed, shows
// `errorMessage(shownPath, failure)` in the error box and leaves `lastFolder` as it was. True when
// the file was written.
bool WriteAndConfirm(const QString& path, const std::function<std::optional<Failure>()>& write,
                     const std::function<QString(const QString&, const Failure&)>& errorMessage,
                     MessageBoxes& messageBoxes, QString& lastFolder);

}  // namespace tarvola
