// Instance name and default title from the executable's path.
#include "platform/qt/executable_names.h"

#include <algorithm>

namespace tarvola {
namespace {

QString FileNameOf(const QString& path) {
  qsizetype separator = path.lastIndexOf(u'/');
#ifdef Q_OS_WIN
  separator = std::max(separator, path.lastIndexOf(u'\\'));
#endif
  return path.mid(separator + 1);
}

}  // namespace

QString InstanceNameFromExecutablePath(const QString& executablePath) {
  const QString fileName = FileNameOf(executablePath);
  const qsizetype extension = fileName.lastIndexOf(u'.');
  return extension < 0 ? fileName : fileName.left(extension);
}

QString DefaultApplicationTitle(const QString& executablePath) {
  const QString fileName = FileNameOf(executablePath);
  const QString upToFirstDot = fileName.left(fileName.indexOf(u'.'));
  if (upToFirstDot.isEmpty()) return upToFirstDot;
  // The first character is kept whole, even outside the basic plane (a surrogate pair).
  const qsizetype firstLength = upToFirstDot.front().isHighSurrogate() ? 2 : 1;
  return upToFirstDot.left(firstLength) + upToFirstDot.mid(firstLength).toLower();
}

}  // namespace tarvola
