// Single-instance guard on flock and a Unix-domain socket in the user's instance folder, held
// open; on Windows a named mutex and event.
#include "platform/system/instance_guard.h"

#include "platform/system/path_names.h"

#ifdef _WIN32
#include "platform/system/win32_text.h"

#include <windows.h>
#else
#include "platform/system/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#endif

#include <cstdint>
#include <cstdio>
#include <utility>

namespace tarvola {
namespace {

#ifndef _WIN32
constexpr std::string_view kActivationRequest = "activate\n";
#endif

// The host and instance names may hold any byte and be long; a digest of both is a short file
// name that keeps them apart by every byte and fits the length limit of socket paths. A host name
// holds no NUL, so the NUL after it marks where it ends. The folder belongs to the user alone, so
// the digest only has to tell names apart, not withstand an attacker: two FNV-1a passes, the
// second seeded with the first, give 128 bits.
std::string KeyFor(std::string_view hostName, std::string_view instanceName) {
  constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
  constexpr std::uint64_t kPrime = 0x100000001b3;
  const auto hash = [hostName, instanceName](std::uint64_t value) {
    const auto add = [&value](char byte) {
      value ^= static_cast<unsigned char>(byte);
      value *= kPrime;
    };
    for (const char byte : hostName) add(byte);
    add('\0');
    for (const char byte : instanceName) add(byte);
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
bool SocketAddressFor(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Opens `path` once as a folder, not through a symbolic link, and keeps it only when it belongs
// to this user and nobody else may enter it; -1 otherwise.
int OpenPrivateFolder(std::string path) {
  // A trailing "/" would make the last name of a symbolic link followed.
  path = WithoutClosingSeparators(path);
  if (path.empty()) return -1;
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return -1;
  struct stat status {};
  if (fstat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
      (status.st_mode & 077) != 0) {
    close(folder);
    return -1;
  }
  return folder;
}
#endif

}  // namespace

#ifdef _WIN32
InstanceGuard::InstanceGuard(std::string_view instanceName, const std::string& folder,
                             std::string_view hostName)
    : folder_(folder) {
  const std::string key = KeyFor(hostName, instanceName);
  lockName_ = key + ".lock";
  socketName_ = key + ".activate";
}

InstanceGuard::~InstanceGuard() {
  Release();
}

std::string InstanceGuard::DefaultFolder(const std::string&) {
  return "Local";
}

std::string InstanceGuard::ThisHostName() {
  return {};
}

InstanceGuardOutcome InstanceGuard::Acquire() {
  if (mutex_ != nullptr) return InstanceGuardOutcome::Acquired;
  if (folder_.empty()) return InstanceGuardOutcome::Unavailable;
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, WideFromUtf8(LockFilePath()).c_str());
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
  activationEvent_ = CreateEventW(nullptr, TRUE, FALSE, WideFromUtf8(SocketPath()).c_str());
}

int InstanceGuard::TakeActivationRequests(Clock::time_point) {
  if (activationEvent_ == nullptr || WaitForSingleObject(activationEvent_, 0) != WAIT_OBJECT_0) {
    return 0;
  }
  ResetEvent(activationEvent_);
  return 1;  // requests that came together come forward once
}

bool InstanceGuard::ActivateRunningInstance() const {
  if (folder_.empty()) return false;
  const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, WideFromUtf8(SocketPath()).c_str());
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
InstanceGuard::InstanceGuard(std::string_view instanceName, const std::string& folder,
                             std::string_view hostName) {
  const std::string key = KeyFor(hostName, instanceName);
  lockName_ = key + ".lock";
  socketName_ = key + ".socket";
  // When making it fails, the open below fails too and the guard is unavailable.
  CreateFolders(folder);
  folderHandle_ = OpenPrivateFolder(folder);
  if (folderHandle_ >= 0) folder_ = folder;
}

InstanceGuard::~InstanceGuard() {
  Release();
  if (folderHandle_ >= 0) close(folderHandle_);
}

std::string InstanceGuard::DefaultFolder(const std::string& programConfigFolder) {
  if (programConfigFolder.empty()) return {};
  return JoinedPath(programConfigFolder, "instance");
}

std::string InstanceGuard::ThisHostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

InstanceGuardOutcome InstanceGuard::Acquire() {
  if (lock_ >= 0) return InstanceGuardOutcome::Acquired;
  if (folderHandle_ < 0) return InstanceGuardOutcome::Unavailable;
  // Close-on-exec: a program started from this one must not inherit the lock and keep it after
  // this instance has ended.
  const int file =
      openat(folderHandle_, lockName_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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

std::string InstanceGuard::SocketPathThroughFolder() const {
  if (folderHandle_ < 0) return {};
  return JoinedPath(JoinedPath("/proc/self/fd", std::to_string(folderHandle_)), socketName_);
}

void InstanceGuard::Listen() {
  sockaddr_un address;
  if (!SocketAddressFor(SocketPathThroughFolder(), address)) return;
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener < 0) return;
  // The lock is ours, so a socket already at this path was left by an instance that died.
  unlinkat(folderHandle_, socketName_.c_str(), 0);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      fchmodat(folderHandle_, socketName_.c_str(), 0600, 0) != 0 ||
      listen(listener, SOMAXCONN) != 0) {
    // The instance runs on, but later starts cannot bring it to the front.
    close(listener);
    return;
  }
  listener_ = listener;
}

int InstanceGuard::TakeActivationRequests(Clock::time_point now) {
  int activations = 0;
  std::erase_if(waiting_, [&](WaitingRequest& request) {
    if (!ReadWaiting(request, now, activations)) return false;
    close(request.connection);
    return true;
  });
  AcceptWaiting(now, activations);
  return activations;
}

void InstanceGuard::AcceptWaiting(Clock::time_point now, int& activations) {
  while (listener_ >= 0) {
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none left waiting
    }
    // What has come already is read at once: a request sent whole needs no waiting slot.
    WaitingRequest request{connection, {}, now + kRequestTime};
    if (ReadWaiting(request, now, activations)) {
      close(connection);
      continue;
    }
    if (waiting_.size() >= kMaxWaitingRequests) {
      // The oldest gives way: connections that stay silent cannot keep a later start out.
      close(waiting_.front().connection);
      waiting_.erase(waiting_.begin());
    }
    waiting_.push_back(std::move(request));
  }
}

bool InstanceGuard::ReadWaiting(WaitingRequest& request, Clock::time_point now, int& activations) {
  char buffer[kActivationRequest.size()];
  // Never more than the rest of the request, and only while what came can still begin one.
  while (request.bytes.size() < kActivationRequest.size()) {
    const ssize_t count =
        read(request.connection, buffer, kActivationRequest.size() - request.bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return now >= request.deadline;
    if (count <= 0) return true;  // ended early, or failed
    request.bytes.append(buffer, static_cast<std::size_t>(count));
    if (!kActivationRequest.starts_with(request.bytes)) return true;
  }
  ++activations;
  return true;
}

bool InstanceGuard::ActivateRunningInstance() const {
  sockaddr_un address;
  if (!SocketAddressFor(SocketPathThroughFolder(), address)) return false;
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection < 0) return false;
  const bool sent =
      connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      send(connection, kActivationRequest.data(), kActivationRequest.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(kActivationRequest.size());
  close(connection);
  return sent;
}

void InstanceGuard::DropWaiting() {
  for (const WaitingRequest& request : waiting_) close(request.connection);
  waiting_.clear();
}

void InstanceGuard::Release() {
  DropWaiting();
  if (listener_ >= 0) {
    // Removed while the lock is still ours, so it cannot be the socket of a later instance.
    unlinkat(folderHandle_, socketName_.c_str(), 0);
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
