// Instance name and default title from the executable's path.
#include "platform/qt/executable_names.h"

#include "platform/qt/qt_text.h"
#include "platform/system/path_names.h"

namespace tarvola {

QString InstanceNameFromExecutablePath(const QString& executablePath) {
  return PathFromBytes(NameWithoutExtension(PathToBytes(executablePath)));
}

QString DefaultApplicationTitle(const QString& executablePath) {
  const QString fileName = PathFromBytes(NameOfPath(PathToBytes(executablePath)));
  const QString upToFirstDot = fileName.left(fileName.indexOf(u'.'));
  if (upToFirstDot.isEmpty()) return upToFirstDot;
  // The first character is kept whole, even outside the basic plane (a surrogate pair).
  const qsizetype firstLength = upToFirstDot.front().isHighSurrogate() ? 2 : 1;
  return upToFirstDot.left(firstLength) + upToFirstDot.mid(firstLength).toLower();
}

}  // namespace tarvola
