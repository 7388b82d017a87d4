// The two ways to say "failed", as values. Failure: the system refused an operation on files (the
// step that failed and the system's error code). Refusal: the program refused input (a figure out
// of range, an unknown word, no home folder in the environment), with the message saying why.
// Either is returned as std::optional, empty when it worked; data read goes beside it (a field
// next to it, or the caller's variable passed in).
#pragma once

#include <string>
#include <system_error>

namespace tarvola {

struct Failure {
  std::string step;       // what was being done, in words: "rename", "read-only file"
  std::error_code error;  // what the system said

  // "<step>: <the system's description>", as the companion's read errors show it.
  std::string Describe() const { return step + ": " + error.message(); }
};

struct Refusal {
  std::string message;  // what is wrong, in the words shown to the user
};

}  // namespace tarvola
