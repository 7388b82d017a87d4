// Where the running program's executable lies.
#pragma once

#include <string>

namespace tarvola {

// The absolute path of the running executable (bytes), symbolic links resolved; empty when the
// system does not tell.
std::string ExecutablePath();

}  // namespace tarvola
