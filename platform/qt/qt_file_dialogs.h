// The file dialogs as Qt file dialogs, with the overwrite and create prompts asked in Japanese.
#pragma once

#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"

#include <QFileDialog>
#include <functional>

namespace tarvola {

// Sets up `dialog` for `request`: title, name filters (the first one selected, shown without
// their pattern lists), default suffix, initial folder and name. Any name may be chosen, existing
// or not; the dialog itself asks nothing before accepting it.
void ConfigureFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                         const FileDialogRequest& request);

// Shows a configured dialog modally and returns the chosen path, or nothing when cancelled.
using FileDialogRunner = std::function<std::optional<QString>(QFileDialog&)>;
std::optional<QString> RunFileDialogModally(QFileDialog& dialog);

// Owned by the active window of the program. The overwrite and create prompts go through the
// question box; answering No opens the dialog again on the name chosen, as if the dialog had
// stayed open.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(MessageBoxes& messageBoxes,
                         FileDialogRunner runner = RunFileDialogModally);

  std::optional<QString> Open(const FileDialogRequest& request) override;
  std::optional<QString> Save(const FileDialogRequest& request) override;

 private:
  std::optional<QString> Choose(QFileDialog::AcceptMode mode, const FileDialogRequest& request);
  // True when a prompt is due for `path` and the user answered No.
  bool UserDeclines(QFileDialog::AcceptMode mode, const FileDialogRequest& request,
                    const QString& path);

  MessageBoxes& messageBoxes_;
  FileDialogRunner runner_;
};

}  // namespace tarvola
