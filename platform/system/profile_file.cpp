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
      result.failure = std::move(read.failure);
      break;
  }
  return result;
}

std::optional<Failure> SaveProfileFile(const std::string& path, const ProfileDocument& document) {
  return WriteFileAtomically(path, document.Bytes());
}

std::optional<Failure> UpdateProfileFile(const std::string& path,
                                         const std::function<void(ProfileDocument&)>& change) {
  ProfileLoadResult loaded = LoadProfileForUpdate(path);
  if (loaded.failure) return loaded.failure;
  change(loaded.document);
  return SaveProfileFile(path, loaded.document);
}

}  // namespace tarvola
