// One running instance per executable name and user: a lock file and a local socket.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace tarvola {

enum class InstanceGuardOutcome {
  Acquired,       // this process is the running instance
  HeldElsewhere,  // another process of the same instance name runs
  Unavailable,    // the lock could not be taken for another reason; the start goes ahead unguarded
};

// The guard takes a lock file named after the instance name in the user's runtime folder; the
// lock is held until Release() or the guard's end, and one left by a process that has died is
// taken over. The running instance listens on a local socket beside the lock, through which a
// later start asks it to come to the front. Names compare case-sensitively: copies of the
// executable whose names differ in any character, letter case included, run side by side.
class SingleInstanceGuard {
 public:
  // `folder` holds the lock file and the socket; it must belong to the user alone. The default
  // is the user's runtime folder.
  explicit SingleInstanceGuard(QString instanceName, QString folder = DefaultFolder());
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  static QString DefaultFolder();

  // Takes the lock. On Acquired, the guard starts listening for activation requests at once; a
  // socket left behind by a process that has died is removed first.
  InstanceGuardOutcome Acquire();

  // Called on the GUI thread whenever a later start asks this instance to come to the front.
  void SetActivationHandler(std::function<void()> handler);

  // Asks the running instance to come to the front. False when none answered.
  bool ActivateRunningInstance() const;

  // Stops listening and unlocks. Safe to call more than once.
  void Release();

  QString LockFilePath() const;
  QString SocketPath() const;

 private:
  void Listen();
  void AcceptConnections();

  QString folder_;
  QString key_;  // derived from the instance name; safe as a file name
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> activationHandler_;
};

}  // namespace tarvola
