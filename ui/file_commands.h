// The file commands of the main window: Open and Save Data with their dialogs, files dropped on
// the window, the data file named on the command line, and the settings file read at start-up
// and written at close. The window owns one FileCommands and calls it from Open1Click,
// SaveAs1Click, FormCreate and FormCloseQuery; dropped files reach it by itself.
#pragma once

#include "files/settings_location.h"
#include "model/comparison_form.h"
#include "platform/qt/services.h"
#include "ui/last_folder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace tarvola {

class FileCommands : public QObject {
 public:
  // `window` shows the caption, takes the placement and receives dropped files; `form` is the
  // input model it shows, and `showModelState` mirrors the model into the widgets after a load.
  // `lastFolder` is the window's LastFolder, where the dialogs open and which every open, save,
  // drop and start-up moves to the folder of its file. The settings file lies beside
  // `executablePath`, the running program's path, or where ChooseSettingsFilePaths puts it when
  // that folder or the file there may not be written.
  FileCommands(QWidget& window, ComparisonForm& form, Services services, LastFolder& lastFolder,
               std::function<void()> showModelState, const QString& executablePath);
  ~FileCommands() override;

  // The settings file that closing writes: the executable's path with ".ini" for its extension,
  // beside it or in the user's configuration folder.
  const QString& SettingsPath() const { return settingsPath_; }

  // Start-up, in FormCreate once the window's base client size is recorded and before the window
  // is shown: the placement (normal geometry and state), the inputs kept at the last close, then
  // `commandLineFile` (the first argument; empty for none), LastFolder and the caption. Returns
  // the save-state option for Save1 and Save2.
  bool RestoreAtStartup(const std::string& commandLineFile);

  // FormCloseQuery: writes the settings file. A file that cannot be written is reported in the
  // error box; the window closes all the same.
  void SaveAtClose(bool saveState);

  // Open1Click: asks for a data file and loads it, whatever it holds.
  void Open1Click();
  // SaveAs1Click: asks for a file and saves the inputs into it.
  void SaveAs1Click();
  // WMDropFiles: the first of the files dropped on the window.
  void LoadDroppedFile(const QString& path);

  // The first command-line argument as the path's bytes, which need not be valid text (relative
  // ones taken from the current folder), or empty when there is none. `argv` as QApplication
  // leaves it, its own options taken out.
  static std::string CommandLineDataFile(int argc, const char* const* argv);

 protected:
  // Files dragged onto the window or any of its controls.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The dialog request of Open and Save Data: data files, opening in LastFolder.
  FileDialogRequest DataFileRequest(const QString& title) const;
  void LoadDataFile(const QString& path);
  void SetCaption(const std::string& caption);

  QWidget& window_;
  ComparisonForm& form_;
  Services services_;
  LastFolder& lastFolder_;
  std::function<void()> showModelState_;
  QString executablePath_;
  SettingsFilePaths settingsPaths_;  // bytes
  QString settingsPath_;             // the one written
  QString saveFileName_;             // the save dialog offers the name chosen the time before
};

}  // namespace tarvola
