// One running instance per executable name and user: a locked file and a Unix-domain socket, and
// on Windows a named mutex and a named event in the user's session.
#pragma once

#include <string>
#include <string_view>

namespace tarvola {

enum class InstanceGuardOutcome {
  Acquired,       // this process is the running instance
  HeldElsewhere,  // another process of the same instance name runs
  Unavailable,    // the lock could not be taken for another reason; the start goes ahead unguarded
};

// The guard locks a file named after the instance name in the user's runtime folder (flock); the
// lock is held until Release() or the guard's end and vanishes with its process, so a file left by
// a process that has died is simply locked again. The running instance listens on a Unix-domain
// socket beside the lock, through which a later start asks it to come to the front. Names compare
// byte for byte: copies of the executable whose names differ in any character, letter case
// included, run side by side.
// On Windows the "folder" is the namespace of the session's kernel objects ("Local"): the guard
// owns a mutex named after the instance name (a mutex whose owner died is taken over), and the
// running instance keeps a manual-reset event beside it that a later start sets. LockFilePath()
// and SocketPath() are then the names of the mutex and of the event.
class InstanceGuard {
 public:
  // `folder` holds the lock file and the socket; it must belong to the user alone. The default
  // is the user's runtime folder.
  explicit InstanceGuard(std::string_view instanceName, std::string folder = DefaultFolder());
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // $XDG_RUNTIME_DIR; without it /run/user/<uid>, else <temporary folder>/runtime-<uid>, made
  // when missing. Only a folder of this user's that nobody else may enter is used; otherwise the
  // result is empty and the guard is unavailable.
  static std::string DefaultFolder();

  // Takes the lock without waiting. On Acquired the guard listens for activation requests at
  // once; a socket left behind by a process that has died is replaced.
  InstanceGuardOutcome Acquire();

  // The listening socket to watch for readability, -1 when the guard does not listen.
  int ActivationSocket() const { return listener_; }

#ifdef _WIN32
  // The event to wait for (a HANDLE; QWinEventNotifier watches it), null when the guard does not
  // listen.
  void* ActivationEvent() const {
    return activationEvent_;
  }
#endif

  // Accepts the connections waiting on the listening socket and reads their requests; returns
  // how many of them asked this instance to come to the front. Anything else is dropped.
  int TakeActivationRequests();

  // Asks the running instance to come to the front. False when none answered.
  bool ActivateRunningInstance() const;

  // Stops listening, removes the socket and unlocks. Safe to call more than once.
  void Release();

  const std::string& LockFilePath() const {
    return lockPath_;
  }
  const std::string& SocketPath() const {
    return socketPath_;
  }

 private:
  void Listen();

  std::string folder_;
  std::string lockPath_;
  std::string socketPath_;
#ifdef _WIN32
  void* mutex_ = nullptr;
  void* activationEvent_ = nullptr;
#else
  int lock_ = -1;
#endif
  int listener_ = -1;  // never listening on Windows
};

}  // namespace tarvola
