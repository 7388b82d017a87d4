// Output files through the code page conversion and the atomic whole-file replacement.
#include "output/output_file.h"

#include "platform/system/atomic_file_write.h"
#include "platform/system/cp932.h"

namespace tarvola {

std::optional<Failure> WriteOutputFile(const std::string& path, std::string_view utf8Text) {
  return WriteFileAtomically(path, Utf8ToCp932(utf8Text));
}

}  // namespace tarvola
