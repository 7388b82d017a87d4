// Moving LastFolder: the path is split as bytes, as every path of the program is.
#include "ui/last_folder.h"

#include "platform/qt/qt_text.h"
#include "platform/system/path_names.h"

namespace tarvola {

void LastFolder::MoveToFolderOf(std::string_view filePath) {
  folder_ = PathFromBytes(FolderOfPath(filePath));
}

}  // namespace tarvola
