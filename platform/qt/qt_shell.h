// The shell through QDesktopServices and QProcess.
#pragma once

#include "platform/qt/shell.h"

namespace tarvola {

class QtShell : public Shell {
 public:
  bool OpenUrl(const QString& url) override;
  bool OpenFile(const QString& path) override;
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  std::optional<QString> FindProgram(const QString& name) override;
};

}  // namespace tarvola
