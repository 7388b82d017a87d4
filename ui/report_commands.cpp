// The report and worksheet commands on the desktop services.
#include "ui/report_commands.h"

#include "core/timestamp.h"
#include "output/output_file.h"
#include "output/report.h"
#include "output/worksheet.h"
#include "platform/qt/qt_text.h"
#include "resources/app_texts.h"
#include "ui/file_write_confirmation.h"

#include <QFileInfo>

namespace tarvola {
namespace {

// Caption and pattern alternate, separated by "|": a text-file entry, then an all-files entry.
const QString kTextFileFilter =
    QStringLiteral("テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*");
const QString kCsvFileFilter = QStringLiteral("CSVファイル (*.CSV)|*.CSV");

}  // namespace

ReportCommands::ReportCommands(const ComparisonForm& form, Services services,
                               LastFolder& lastFolder)
    : form_(form), services_(services), lastFolder_(lastFolder) {}

// Each command reads the clock when it runs, so a report carries the time of that command, not of
// the window's creation.
std::string ReportCommands::Timestamp() const {
  return FormatTimestamp(services_.clock.Now());
}

void ReportCommands::CopyReportToClipboard() {
  const ReportLines lines = BuildReport(form_, Timestamp());
  services_.clipboard.SetText(FromUtf8(ReportText(lines)));
}

// The report and its date are built before the dialog opens, so time spent choosing a file does
// not change them.
void ReportCommands::SaveReportAsTextFile() {
  const ReportLines lines = BuildReport(form_, Timestamp());
  const std::optional<QString> path = services_.fileDialogs.Save(ExportSaveRequest(
      kTextFileFilter, QStringLiteral("txt"), lastFolder_.Folder(), textFileName_));
  // A cancelled dialog writes nothing and keeps the remembered name.
  if (!path) return;
  // Only the file name is remembered; the folder comes from lastFolder_ on the next save.
  textFileName_ = QFileInfo(*path).fileName();
  WriteFileAndConfirm(*path, ReportText(lines));
}

void ReportCommands::MailReport() {
  const ReportLines lines = BuildReport(form_, Timestamp());
  // What the mail program makes of the address is its own affair; nothing is reported here.
  services_.shell.OpenUrl(FromUtf8(ReportMailAddress(lines)));
}

void ReportCommands::ExportWorksheet() {
  const std::optional<QString> path = services_.fileDialogs.Save(
      ExportSaveRequest(kCsvFileFilter, QStringLiteral("CSV"), lastFolder_.Folder(), csvFileName_));
  if (!path) return;
  csvFileName_ = QFileInfo(*path).fileName();
  // Unlike the text report, the worksheet and its date are built only after a file is chosen.
  const Worksheet sheet = BuildWorksheet(form_, Timestamp());
  WriteFileAndConfirm(*path, WorksheetText(sheet));
}

void ReportCommands::WriteFileAndConfirm(const QString& path, const std::string& utf8Text) {
  // The write gets the path as bytes; the error box gets the path as shown plus the failure's
  // error message.
  WriteAndConfirm(
      path, [&] { return WriteOutputFile(PathToBytes(path), utf8Text); },
      [](const QString& shownPath, const Failure& failure) {
        return FromUtf8(CannotCreateFileMessage(ToUtf8(shownPath), failure.error.message()));
      },
      services_.messageBoxes, lastFolder_);
}

}  // namespace tarvola
