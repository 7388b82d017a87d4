// The open and save file dialogs.
#pragma once

#include <QString>
#include <optional>

namespace tarvola {

// What a command asks of a file dialog.
struct FileDialogRequest {
  QString title;             // empty: the platform's default title
  QString filter;            // "description|pattern|description|pattern...", first pair selected
  QString defaultExtension;  // without the dot; appended to a name typed without an extension
  QString initialFolder;     // the folder the dialog opens in
  QString fileName;          // the name offered at first (empty: none)
  bool overwritePrompt = false;  // save: ask before an existing file is chosen
  bool createPrompt = false;     // ask before a file that does not exist yet is chosen
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  // The full path the user chose, or nothing when the dialog was cancelled. The chosen file need
  // not exist.
  virtual std::optional<QString> Open(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> Save(const FileDialogRequest& request) = 0;
};

}  // namespace tarvola
