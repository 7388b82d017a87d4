// Runs a piece of a test in a child process whose files may not grow past a size, so that a write
// fails half-way as on a full disk while the test process itself stays unlimited.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tarvola {

// True when `body` returned true in a child process limited to files of `limitBytes`; false when
// it returned false or the child did not end normally.
template <typename Body>
bool SucceedsUnderFileSizeLimit(rlim_t limitBytes, Body body) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit limit{limitBytes, limitBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tarvola
