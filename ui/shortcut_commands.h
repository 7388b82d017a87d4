// The three shortcut commands of the File menu: a desktop entry "Tarvola.desktop" that starts
// the running executable, put on the user's desktop, into the autostart folder or into the
// applications menu after the user has agreed; on Windows a shortcut "Tarvola.lnk" on the
// desktop, in the Startup folder or in the Start menu's Programs.
#pragma once

#include "platform/qt/message_boxes.h"

#include <optional>
#include <string>

#ifdef _WIN32
#include "platform/system/shell_links.h"

#include <functional>
#else
#include "desktop/xdg_folders.h"
#endif

namespace tarvola {

class ShortcutCommands {
 public:
#ifdef _WIN32
  // The folder of each kind of shortcut (UTF-8), empty when it is not known.
  using FolderLookup = std::function<std::string(ShortcutFolder)>;

  // `executablePath`: the running executable's absolute path (UTF-8), the shortcut's target.
  // `folderOf`: where the shortcuts go, the user's folders of the shell unless told otherwise.
  ShortcutCommands(MessageBoxes& messageBoxes, std::string executablePath,
                   FolderLookup folderOf = ShortcutFolderPath);
#else
  // `executablePath`: the running executable's absolute path (file-name bytes), the shortcut's
  // target.
  // `environment`: where HOME and the XDG variables are read.
  ShortcutCommands(MessageBoxes& messageBoxes, std::string executablePath,
                   Environment environment = ProcessEnvironment());
#endif

  // DeskTopClick: prepares the entry and finds the desktop folder, then asks.
  void RegisterOnDesktop();
  // StartUpClick: prepares the entry and finds the autostart folder, then asks.
  void RegisterForAutostart();
  // Menu1Click: asks first, then prepares the entry and finds the applications folder.
  void RegisterInApplicationsMenu();

 private:
  enum class Place { Desktop, Autostart, ApplicationsMenu };

  struct PreparedShortcut {
    std::string entryText;  // a desktop entry's text; a shell link has only its target
    std::string folder;
    std::string path;
  };

  // The entry and where it goes, or nothing after the error box has told why not.
  std::optional<PreparedShortcut> Prepare(Place place);
  // Makes the folder where missing, writes the entry, made executable (on Windows the shell
  // link), then confirms it; any failure goes to the error box.
  void Save(const PreparedShortcut& shortcut);

  MessageBoxes& messageBoxes_;
  std::string executablePath_;
#ifdef _WIN32
  FolderLookup folderOf_;
#else
  Environment environment_;
#endif
};

}  // namespace tarvola
