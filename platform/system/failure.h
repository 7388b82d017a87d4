// How the program's operations on files report a failure: the step that failed and the system's
// error code, as a value. An operation that gives nothing back returns std::optional<Failure>,
// empty when it worked; one that reads something returns its data beside such a value.
#pragma once

#include <string>
#include <system_error>

namespace tarvola {

struct Failure {
  std::string step;       // what was being done, in words: "rename", "read-only file"
  std::error_code error;  // what the system said

  // "<step>: <the system's description>", for messages in tests and tools.
  std::string Describe() const { return step + ": " + error.message(); }
};

}  // namespace tarvola
