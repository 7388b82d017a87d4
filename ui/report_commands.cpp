// The report and worksheet commands on the desktop services.
#include "ui/report_commands.h"

#include "core/timestamp.h"
#include "output/output_file.h"
#include "output/report.h"
#include "output/worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvola {
namespace {

const QString kSavedNotice = QStringLiteral(" に保存しました。");

FileDialogRequest TextFileRequest(const QString& folder, const QString& fileName) {
  FileDialogRequest request;
  request.filter = QStringLiteral("テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*");
  request.defaultExtension = QStringLiteral("txt");
  request.initialFolder = folder;
  request.fileName = fileName;
  request.overwritePrompt = true;
  request.createPrompt = true;
  return request;
}

FileDialogRequest CsvFileRequest(const QString& folder, const QString& fileName) {
  FileDialogRequest request;
  request.filter = QStringLiteral("CSVファイル (*.CSV)|*.CSV");
  request.defaultExtension = QStringLiteral("CSV");
  request.initialFolder = folder;
  request.fileName = fileName;
  request.overwritePrompt = true;
  request.createPrompt = true;
  return request;
}

// The folder of a path: everything up to and including its last separator.
QString FolderOf(const QString& path) {
  const QString normalized = QDir::fromNativeSeparators(path);
  return path.left(normalized.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

ReportCommands::ReportCommands(const ComparisonForm& form, Services services, QString& lastFolder)
    : form_(form), services_(services), lastFolder_(lastFolder) {}

std::string ReportCommands::Timestamp() const {
  return FormatTimestamp(services_.clock.Now());
}

void ReportCommands::CopyReportToClipboard() {
  const ReportLines lines = BuildReport(form_, Timestamp());
  services_.clipboard.SetText(QString::fromStdString(ReportText(lines)));
}

void ReportCommands::SaveReportAsTextFile() {
  const ReportLines lines = BuildReport(form_, Timestamp());
  const std::optional<QString> path =
      services_.fileDialogs.Save(TextFileRequest(lastFolder_, textFileName_));
  if (!path) return;
  textFileName_ = QFileInfo(*path).fileName();
  WriteFileAndConfirm(*path, ReportText(lines));
}

void ReportCommands::MailReport() {
  const ReportLines lines = BuildReport(form_, Timestamp());
  // What the mail program makes of the address is its own affair; nothing is reported here.
  services_.shell.OpenUrl(QString::fromStdString(ReportMailAddress(lines)));
}

void ReportCommands::ExportWorksheet() {
  const std::optional<QString> path =
      services_.fileDialogs.Save(CsvFileRequest(lastFolder_, csvFileName_));
  if (!path) return;
  csvFileName_ = QFileInfo(*path).fileName();
  const Worksheet sheet = BuildWorksheet(form_, Timestamp());
  WriteFileAndConfirm(*path, WorksheetText(sheet));
}

void ReportCommands::WriteFileAndConfirm(const QString& path, const std::string& utf8Text) {
  const QString shownPath = QDir::toNativeSeparators(path);
  const std::error_code error = WriteOutputFile(QFile::encodeName(path).toStdString(), utf8Text);
  if (error) {
    services_.messageBoxes.Error(
        QString::fromStdString(OutputFileErrorText(shownPath.toStdString(), error)));
    return;
  }
  services_.messageBoxes.Notice(shownPath + kSavedNotice);
  lastFolder_ = FolderOf(path);
}

}  // namespace tarvola
