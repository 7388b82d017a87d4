// Qt file dialogs driven by file dialog requests.
#include "platform/qt/qt_file_dialogs.h"

#include "platform/qt/name_filters.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvola {

// AnyFile lets a name that does not exist be chosen when opening too, so that the create prompt
// can be asked about it.
void ConfigureFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                         const FileDialogRequest& request) {
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The prompts are asked by QtFileDialogs, in the program's language and the same way for native
  // and Qt's own dialogs.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  // Descriptions are shown without their pattern lists.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setSizeGripEnabled(true);
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  const QStringList nameFilters = QtNameFilters(request.filter);
  if (!nameFilters.isEmpty()) {
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.first());
  }
  dialog.setDefaultSuffix(request.defaultExtension);
  if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
}

// Only the first of the selected files is returned.
std::optional<QString> RunFileDialogModally(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

QtFileDialogs::QtFileDialogs(MessageBoxes& messageBoxes, FileDialogRunner runner)
    : messageBoxes_(messageBoxes), runner_(std::move(runner)) {}

std::optional<QString> QtFileDialogs::Open(const FileDialogRequest& request) {
  return Choose(QFileDialog::AcceptOpen, request);
}

std::optional<QString> QtFileDialogs::Save(const FileDialogRequest& request) {
  return Choose(QFileDialog::AcceptSave, request);
}

// Each round builds a new dialog under the active window. Declining /home/u/a.csv reopens it in
// /home/u on a.csv; the loop ends on a cancel or on a path whose prompt was not declined.
std::optional<QString> QtFileDialogs::Choose(QFileDialog::AcceptMode mode,
                                             const FileDialogRequest& request) {
  FileDialogRequest current = request;
  for (;;) {
    QFileDialog dialog(QApplication::activeWindow());
    ConfigureFileDialog(dialog, mode, current);
    const std::optional<QString> chosen = runner_(dialog);
    if (!chosen || !UserDeclines(mode, current, *chosen)) return chosen;
    const QFileInfo declined(*chosen);
    current.initialFolder = declined.absolutePath();
    current.fileName = declined.fileName();
  }
}

// An existing file is asked about only when saving with overwritePrompt; a missing one only with
// createPrompt, whether opening or saving.
bool QtFileDialogs::UserDeclines(QFileDialog::AcceptMode mode, const FileDialogRequest& request,
                                 const QString& path) {
  // The path is shown with the platform's separators, backslashes on Windows.
  const QString shownPath = QDir::toNativeSeparators(path);
  if (QFileInfo::exists(path)) {
    if (mode != QFileDialog::AcceptSave || !request.overwritePrompt) return false;
    return !messageBoxes_.Question(shownPath +
                                   QStringLiteral(" は既に存在します。\n上書きしますか?"));
  }
  if (!request.createPrompt) return false;
  return !messageBoxes_.Question(shownPath + QStringLiteral(" は存在しません。\n作成しますか?"));
}

}  // namespace tarvola
