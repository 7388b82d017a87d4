// Recording shell for tests.
#include "tests/support/fake_shell.h"

namespace tarvola {

bool FakeShell::OpenUrl(const QString& url) {
  // All three open and start calls report the same succeeds_ flag; an empty list marks no
  // arguments.
  requests_.push_back({Request::Kind::OpenUrl, url, {}});
  return succeeds_;
}

bool FakeShell::OpenFile(const QString& path) {
  requests_.push_back({Request::Kind::OpenFile, path, {}});
  return succeeds_;
}

bool FakeShell::StartDetached(const QString& program, const QStringList& arguments) {
  requests_.push_back({Request::Kind::StartDetached, program, arguments});
  return succeeds_;
}

std::optional<QString> FakeShell::FindProgram(const QString& name) {
  // Every name is recorded, found or not; only names given to AddProgram are found.
  lookedUp_ << name;
  const auto found = programs_.constFind(name);
  if (found == programs_.constEnd()) return std::nullopt;
  return *found;
}

}  // namespace tarvola
