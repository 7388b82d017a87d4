// Shell operations on Qt's desktop services and process control.
#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tarvola {

bool QtShell::OpenUrl(const QString& url) {
  // Tolerant parsing accepts common slips in typed addresses; one that still fails to parse is
  // never handed to the desktop and gives false.
  const QUrl parsed(url, QUrl::TolerantMode);
  return parsed.isValid() && QDesktopServices::openUrl(parsed);
}

bool QtShell::OpenFile(const QString& path) {
  // fromLocalFile builds a file: URL, so spaces and other special characters in the path are not
  // read as URL syntax.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

std::optional<QString> QtShell::FindProgram(const QString& name) {
  const QString path = QStandardPaths::findExecutable(name);
  // findExecutable gives an empty string when no match is found, which is reported as nullopt.
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace tarvola
