// The result outputs of the window: the report to the clipboard, to a text file and to the mail
// program, and the CSV worksheet to a file. The window owns one ReportCommands and calls it from
// Copy1Click, TXT1Click, Mail1Click and CSV1Click.
#pragma once

#include "model/comparison_form.h"
#include "platform/qt/services.h"
#include "ui/last_folder.h"

#include <QString>
#include <string>

namespace tarvola {

class ReportCommands {
 public:
  // Reads `form` as it stands at each command and the date from the services' clock;
  // `lastFolder` is the window's LastFolder, where the save dialogs open and which a successful
  // file command moves to the folder of its file.
  ReportCommands(const ComparisonForm& form, Services services, LastFolder& lastFolder);

  // The report text as plain text on the clipboard. Reports nothing.
  void CopyReportToClipboard();
  // Asks for a text file (the report's date is taken before the dialog opens) and writes it.
  void SaveReportAsTextFile();
  // Hands the report to the mail program as a "mailto:" address. Reports nothing.
  void MailReport();
  // Asks for a CSV file, then takes the date and writes the worksheet.
  void ExportWorksheet();

 private:
  std::string Timestamp() const;
  // Writes `utf8Text` to `path`; shows the notice and moves LastFolder on success, the error box
  // otherwise.
  void WriteFileAndConfirm(const QString& path, const std::string& utf8Text);

  const ComparisonForm& form_;
  Services services_;
  LastFolder& lastFolder_;
  // Each save dialog offers the name chosen the time before.
  QString textFileName_;
  QString csvFileName_;
};

}  // namespace tarvola
