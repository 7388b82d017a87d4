// Handing addresses, files and programs to the desktop.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvola {

class Shell {
 public:
  virtual ~Shell() = default;

  // Opens an address ("https:", "mailto:", ...) with the program the desktop has for it.
  // False when nothing could be started.
  virtual bool OpenUrl(const QString& url) = 0;
  // Opens a local file with the program the desktop has for its type.
  virtual bool OpenFile(const QString& path) = 0;
  // Starts a program that outlives this one. False when it could not be started.
  virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
  // The full path of an executable program of that name on the search path, or nothing.
  virtual std::optional<QString> FindProgram(const QString& name) = 0;
};

}  // namespace tarvola
