// LastFolder: where the file dialogs open; it follows each file the user opens or saves.
#pragma once

#include <QString>

#include <string_view>

namespace tarvola {

class LastFolder {
 public:
  LastFolder() = default;
  explicit LastFolder(QString folder) : folder_(std::move(folder)) {}

  // The folder, ending in a separator as FolderOfPath gives it.
  const QString& Folder() const { return folder_; }

  // Becomes the folder of the file at `filePath` (bytes of the file-name encoding).
  void MoveToFolderOf(std::string_view filePath);

 private:
  QString folder_;
};

}  // namespace tarvola
