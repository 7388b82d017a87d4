// One running instance per executable name and user: a locked file and a Unix-domain socket, and
// on Windows a named mutex and a named event in the user's session.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

enum class InstanceGuardOutcome {
  Acquired,       // this process is the running instance
  HeldElsewhere,  // another process of the same instance name runs
  Unavailable,    // the lock could not be taken for another reason; the start goes ahead unguarded
};

// The guard locks a file named after the instance name and this machine's name in the user's
// private instance folder (flock); the lock is held until Release() or the guard's end and
// vanishes with its process, so a file left by a process that has died is simply locked again.
// The running instance listens on a Unix-domain socket beside the lock, through which a later
// start asks it to come to the front. Names compare byte for byte: copies of the executable whose
// names differ in any character, letter case included, run side by side.
// The folder is one fixed place of the user's: every start of the same user finds the same lock,
// whatever else differs between starts (a runtime folder set or not, temporary folders made or
// removed by others), and the machine's name in the files' names keeps the instances of machines
// that share the folder (a home on a network share) apart.
// On Windows the "folder" is the namespace of the session's kernel objects ("Local"): the guard
// owns a mutex named after the instance name (a mutex whose owner died is taken over), and the
// running instance keeps a manual-reset event beside it that a later start sets. LockFilePath()
// and SocketPath() are then the names of the mutex and of the event.
class InstanceGuard {
 public:
  using Clock = std::chrono::steady_clock;

  // How long a connection may take to send its request, and how many may be waiting at once.
  static constexpr std::chrono::milliseconds kRequestTime{2000};
  static constexpr std::size_t kMaxWaitingRequests = 16;

  // The guard's files lie in `folder`, made (with the folders above it) when missing. The folder
  // is opened once and without following a symbolic link, and used only when it belongs to this
  // user and nobody else may enter it; everything afterwards is reached through that open folder,
  // so renaming or replacing its path changes nothing. Without such a folder the guard is
  // unavailable. `hostName` is the machine's name that goes into the files' names.
  InstanceGuard(std::string_view instanceName, const std::string& folder,
                std::string_view hostName = ThisHostName());
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // The guard's place for the program's configuration folder `programConfigFolder` (empty when
  // the user has none): its folder "instance", which no other user can make first; empty without
  // a configuration folder. On Windows the session's namespace.
  static std::string DefaultFolder(const std::string& programConfigFolder);

  // This machine's name, empty when the system does not tell; on Windows always empty, as the
  // session's namespace is the machine's own.
  static std::string ThisHostName();

  // The folder in use, empty when there is none.
  const std::string& Folder() const { return folder_; }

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

  // Accepts the connections waiting on the listening socket and reads what their requests have
  // sent so far, without ever waiting; returns how many requests are complete and asked this
  // instance to come to the front. A connection whose bytes cannot begin a request, or whose
  // request is not complete within kRequestTime of its connection (as `now` tells), is dropped;
  // so is the oldest incomplete one when kMaxWaitingRequests are waiting and another comes, so
  // that silent connections cannot keep a later start out.
  int TakeActivationRequests(Clock::time_point now = Clock::now());

  // True while requests have begun but are not complete: call TakeActivationRequests again
  // soon, as their bytes arrive without the listening socket becoming readable.
#ifdef _WIN32
  bool AwaitsRequests() const {
    return false;
  }
#else
  bool AwaitsRequests() const {
    return !waiting_.empty();
  }
#endif

  // Asks the running instance to come to the front. False when none answered.
  bool ActivateRunningInstance() const;

  // Stops listening, removes the socket and unlocks. Safe to call more than once.
  void Release();

  // The lock file and the socket by the folder's name, for messages and tests.
  std::string LockFilePath() const {
    return folder_ + kSeparator + lockName_;
  }
  std::string SocketPath() const {
    return folder_ + kSeparator + socketName_;
  }

 private:
#ifdef _WIN32
  static constexpr char kSeparator = '\\';
#else
  static constexpr char kSeparator = '/';

  struct WaitingRequest {
    int connection = -1;
    std::string bytes;
    Clock::time_point deadline;
  };

  // The socket's path through the open folder, whatever the folder's name leads to now; short
  // whatever the folder's path.
  std::string SocketPathThroughFolder() const;
  void AcceptWaiting(Clock::time_point now, int& activations);
  // Reads what `request` has sent; true when it is done with (complete, refused or late).
  bool ReadWaiting(WaitingRequest& request, Clock::time_point now, int& activations);
  void DropWaiting();
#endif
  void Listen();

  std::string folder_;
  std::string lockName_;
  std::string socketName_;
#ifdef _WIN32
  void* mutex_ = nullptr;
  void* activationEvent_ = nullptr;
#else
  int folderHandle_ = -1;
  int lock_ = -1;
  std::vector<WaitingRequest> waiting_;
#endif
  int listener_ = -1;  // never listening on Windows
};

}  // namespace tarvola
