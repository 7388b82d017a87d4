// Loading and saving INI documents through the whole-file reader and the atomic writer.
#include "platform/system/profile_file.h"

#include <utility>

#include "platform/system/file_read.h"

namespace tarvola {

ProfileDocument ReadProfileFile(const std::string& path) {
  FileReadResult read = ReadWholeFile(path, kMaxProfileFileBytes);
  if (read.status != FileReadResult::Status::kRead) return {};
  return ProfileDocument::FromBytes(std::move(read.bytes));
}

ProfileLoadResult LoadProfileForUpdate(const std::string& path) {
  FileReadResult read = ReadWholeFile(path, kMaxProfileFileBytes);
  ProfileLoadResult result;
  switch (read.status) {
    case FileReadResult::Status::kRead:
      result.document = ProfileDocument::FromBytes(std::move(read.bytes));
      break;
    case FileReadResult::Status::kMissing:
      break;
    case FileReadResult::Status::kFailed:
      result.error = std::move(read.error);
      break;
  }
  return result;
}

FileWriteResult SaveProfileFile(const std::string& path, const ProfileDocument& document) {
  return WriteFileAtomically(path, document.Bytes());
}

}  // namespace tarvola
