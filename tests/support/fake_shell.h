// Test double of the shell: records what would have been opened or started, starts nothing.
#pragma once

#include "platform/qt/shell.h"

#include <QMap>
#include <vector>

namespace tarvola {

class FakeShell : public Shell {
 public:
  struct Request {
    enum class Kind { OpenUrl, OpenFile, StartDetached };
    Kind kind;
    QString target;  // the address, file or program
    QStringList arguments;
    bool operator==(const Request&) const = default;
  };

  // What the open and start calls report from now on (success at first).
  void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }
  // Puts a program on the pretended search path; every other name is not found.
  void AddProgram(const QString& name, const QString& path) { programs_.insert(name, path); }

  bool OpenUrl(const QString& url) override;
  bool OpenFile(const QString& path) override;
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  std::optional<QString> FindProgram(const QString& name) override;

  const std::vector<Request>& requests() const { return requests_; }
  const QStringList& lookedUp() const { return lookedUp_; }

 private:
  bool succeeds_ = true;
  QMap<QString, QString> programs_;
  std::vector<Request> requests_;
  QStringList lookedUp_;
};

}  // namespace tarvola
