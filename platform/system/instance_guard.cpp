// Single-instance guard on flock and a Unix-domain socket; on Windows a named mutex and event.
#include "platform/system/instance_guard.h"

#ifdef _WIN32
#include "platform/system/win32_text.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarvola {
namespace {

#ifndef _WIN32
constexpr std::string_view kActivationRequest = "activate\n";
constexpr std::size_t kRequestLimit = 64;  // longer requests are not ours
constexpr int kRequestWaitMs = 500;        // how long a connection may take to say what it wants
#endif

// The instance name may hold any byte and be long; a digest of it is a short file name that keeps
// names apart by every byte and fits the length limit of socket paths. The folder belongs to the
// user alone, so the digest only has to tell names apart, not withstand an attacker: two FNV-1a
// passes, the second seeded with the first, give 128 bits.
std::string KeyFor(std::string_view instanceName) {
  constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
  constexpr std::uint64_t kPrime = 0x100000001b3;
  const auto hash = [instanceName](std::uint64_t value) {
    for (const char byte : instanceName) {
      value ^= static_cast<unsigned char>(byte);
      value *= kPrime;
    }
    return value;
  };
  const std::uint64_t first = hash(kOffsetBasis);
  const std::uint64_t second = hash(first);
  char key[48];
  std::snprintf(key, sizeof key, "tarvola-%016llx%016llx", static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(second));
  return key;
}

#ifndef _WIN32
bool IsPrivateFolder(const std::string& path) {
  struct stat status {};
  return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

bool SocketAddressFor(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Reads one request line from a new connection: the bytes up to the first line end, the end of
// the connection, the size limit or the time limit, whichever comes first.
std::string ReadRequest(int connection) {
  std::string request;
  char buffer[kRequestLimit];
  while (request.size() < kRequestLimit && request.find('\n') == std::string::npos) {
    pollfd readable{connection, POLLIN, 0};
    const int ready = poll(&readable, 1, kRequestWaitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t count = read(connection, buffer, kRequestLimit - request.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) break;
    request.append(buffer, static_cast<std::size_t>(count));
  }
  return request;
}
#endif

}  // namespace

InstanceGuard::InstanceGuard(std::string_view instanceName, std::string folder)
    : folder_(std::move(folder)) {
#ifdef _WIN32
  const std::string stem = folder_ + '\\' + KeyFor(instanceName);
  lockPath_ = stem + ".lock";
  socketPath_ = stem + ".activate";
#else
  const std::string stem = folder_ + '/' + KeyFor(instanceName);
  lockPath_ = stem + ".lock";
  socketPath_ = stem + ".socket";
#endif
}

InstanceGuard::~InstanceGuard() {
  Release();
}

#ifdef _WIN32
std::string InstanceGuard::DefaultFolder() {
  return "Local";
}

InstanceGuardOutcome InstanceGuard::Acquire() {
  if (mutex_ != nullptr) return InstanceGuardOutcome::Acquired;
  if (folder_.empty()) return InstanceGuardOutcome::Unavailable;
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, WideFromUtf8(lockPath_).c_str());
  if (mutex == nullptr) return InstanceGuardOutcome::Unavailable;
  // Owning it, not creating it, makes the running instance: a start that only has it open for a
  // moment does not count, and a mutex whose owner died (WAIT_ABANDONED) is ours.
  const DWORD wait = WaitForSingleObject(mutex, 0);
  if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return wait == WAIT_TIMEOUT ? InstanceGuardOutcome::HeldElsewhere
                                : InstanceGuardOutcome::Unavailable;
  }
  mutex_ = mutex;
  Listen();
  return InstanceGuardOutcome::Acquired;
}

void InstanceGuard::Listen() {
  // Manual reset: the event stays set until TakeActivationRequests has seen it.
  activationEvent_ = CreateEventW(nullptr, TRUE, FALSE, WideFromUtf8(socketPath_).c_str());
}

int InstanceGuard::TakeActivationRequests() {
  if (activationEvent_ == nullptr || WaitForSingleObject(activationEvent_, 0) != WAIT_OBJECT_0) {
    return 0;
  }
  ResetEvent(activationEvent_);
  return 1;  // requests that came together come forward once
}

bool InstanceGuard::ActivateRunningInstance() const {
  if (folder_.empty()) return false;
  const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, WideFromUtf8(socketPath_).c_str());
  if (event == nullptr) return false;
  const bool sent = SetEvent(event) != 0;
  CloseHandle(event);
  return sent;
}

void InstanceGuard::Release() {
  if (activationEvent_ != nullptr) {
    CloseHandle(activationEvent_);
    activationEvent_ = nullptr;
  }
  if (mutex_ != nullptr) {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
    mutex_ = nullptr;
  }
}
#else

std::string InstanceGuard::DefaultFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
    if (IsPrivateFolder(runtime)) return runtime;
  }
  const std::string uid = std::to_string(geteuid());
  if (const std::string userRun = "/run/user/" + uid; IsPrivateFolder(userRun)) return userRun;
  const char* temporary = std::getenv("TMPDIR");
  const std::string fallback =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/runtime-" +
      uid;
  mkdir(fallback.c_str(), 0700);  // an existing one is checked below like any other
  return IsPrivateFolder(fallback) ? fallback : std::string();
}

InstanceGuardOutcome InstanceGuard::Acquire() {
  if (lock_ >= 0) return InstanceGuardOutcome::Acquired;
  if (folder_.empty()) return InstanceGuardOutcome::Unavailable;
  // Close-on-exec: a program started from this one must not inherit the lock and keep it after
  // this instance has ended.
  const int file = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0) return InstanceGuardOutcome::Unavailable;
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(file);
    return held ? InstanceGuardOutcome::HeldElsewhere : InstanceGuardOutcome::Unavailable;
  }
  lock_ = file;
  Listen();
  return InstanceGuardOutcome::Acquired;
}

void InstanceGuard::Listen() {
  sockaddr_un address;
  if (!SocketAddressFor(socketPath_, address)) return;
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener < 0) return;
  // The lock is ours, so a socket already at this path was left by an instance that died.
  unlink(socketPath_.c_str());
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      chmod(socketPath_.c_str(), 0600) != 0 || listen(listener, SOMAXCONN) != 0) {
    // The instance runs on, but later starts cannot bring it to the front.
    close(listener);
    return;
  }
  listener_ = listener;
}

int InstanceGuard::TakeActivationRequests() {
  int requests = 0;
  while (listener_ >= 0) {
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      break;  // none left waiting
    }
    if (ReadRequest(connection) == kActivationRequest) ++requests;
    close(connection);
  }
  return requests;
}

bool InstanceGuard::ActivateRunningInstance() const {
  sockaddr_un address;
  if (folder_.empty() || !SocketAddressFor(socketPath_, address)) return false;
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection < 0) return false;
  const bool sent =
      connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      send(connection, kActivationRequest.data(), kActivationRequest.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(kActivationRequest.size());
  close(connection);
  return sent;
}

void InstanceGuard::Release() {
  if (listener_ >= 0) {
    // Removed while the lock is still ours, so it cannot be the socket of a later instance.
    unlink(socketPath_.c_str());
    close(listener_);
    listener_ = -1;
  }
  // Closing the file unlocks it. The file stays: removing it would let a start that has it open
  // lock the removed file while another start creates and locks a new one.
  if (lock_ >= 0) {
    close(lock_);
    lock_ = -1;
  }
}

#endif

}  // namespace tarvola
