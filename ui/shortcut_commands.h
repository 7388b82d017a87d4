// The three shortcut commands of the File menu: a desktop entry "Tarvola.desktop" that starts
// the running executable, put on the user's desktop, into the autostart folder or into the
// applications menu after the user has agreed.
#pragma once

#include "desktop/xdg_folders.h"
#include "platform/qt/message_boxes.h"

#include <optional>
#include <string>

namespace tarvola {

class ShortcutCommands {
 public:
  // `executablePath`: the running executable's absolute path (file-name bytes), the shortcut's
  // target.
  // `environment`: where HOME and the XDG variables are read.
  ShortcutCommands(MessageBoxes& messageBoxes, std::string executablePath,
                   Environment environment = ProcessEnvironment());

  // DeskTopClick: prepares the entry and finds the desktop folder, then asks.
  void RegisterOnDesktop();
  // StartUpClick: prepares the entry and finds the autostart folder, then asks.
  void RegisterForAutostart();
  // Menu1Click: asks first, then prepares the entry and finds the applications folder.
  void RegisterInApplicationsMenu();

 private:
  enum class Place { Desktop, Autostart, ApplicationsMenu };

  struct PreparedShortcut {
    std::string entryText;
    std::string folder;
    std::string path;
  };

  // The entry and where it goes, or nothing after the error box has told why not.
  std::optional<PreparedShortcut> Prepare(Place place);
  // Makes the folder where missing, writes the entry, made executable, then confirms it; any
  // failure goes to the error box.
  void Save(const PreparedShortcut& shortcut);

  MessageBoxes& messageBoxes_;
  std::string executablePath_;
  Environment environment_;
};

}  // namespace tarvola
