// The launchers of the Help menu (calculator, help file, home page) and the About box.
#pragma once

#include "desktop/random_colours.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/shell.h"

#include <string>

class QWidget;

namespace tarvola {

class AboutBox;

// The window that owns this object also owns every About box it shows, so this object outlives
// them.
class HelpMenuCommands {
 public:
  // `executablePath`: the running executable's absolute path (file-name bytes), beside which the
  // help file lies.
  HelpMenuCommands(Shell& shell, MessageBoxes& messageBoxes, std::string executablePath);

  // Calc1Click: starts the first calculator found on the search path; the error box says when
  // there is none.
  void StartCalculator();
  // Help2Click: hands the help file beside the executable to the desktop, whether it exists or
  // not.
  void OpenHelpFile();
  // Site1Click: opens the home page in the user's web browser.
  void OpenHomePage();
  // About1Click: shows the About box centred over `mainWindow`, which takes no input while the
  // box is open, and returns at once. The box frees itself when it closes; closing it with
  // "&HomePage" opens the home page, any other way of closing does nothing more.
  AboutBox* ShowAboutBox(QWidget* mainWindow);

  // Seeds the generator of the About box's colours from the clock: once per run, at the end of
  // FormCreate.
  void SeedRandomColours() { colours_.SeedFromClock(); }
  RandomColours& Colours() { return colours_; }

 private:
  Shell& shell_;
  MessageBoxes& messageBoxes_;
  std::string executablePath_;
  RandomColours colours_;
};

}  // namespace tarvola
