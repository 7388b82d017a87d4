// Loading and saving INI documents through the whole-file reader and the atomic writer.
#include "platform/system/profile_file.h"

#include <utility>

#include "platform/system/file_read.h"

namespace tarvola {

ProfileDocument ReadProfileFile(const std::string& path) {
  std::string bytes;
  // ReadWholeFile gives a Failure when it fails, so any failure at all leads to an empty document,
  // and the bytes it may have read are dropped.
  if (ReadWholeFile(path, kMaxProfileFileBytes, bytes)) return {};
  return ProfileDocument::FromBytes(std::move(bytes));
}

ProfileLoadResult LoadProfileForUpdate(const std::string& path) {
  std::string bytes;
  std::optional<Failure> failure = ReadWholeFile(path, kMaxProfileFileBytes, bytes);
  ProfileLoadResult result;
  if (!failure) {
    result.document = ProfileDocument::FromBytes(std::move(bytes));
  } else if (!IsMissingFile(*failure)) {
    result.failure = std::move(failure);
  }
  return result;
}

std::optional<Failure> SaveProfileFile(const std::string& path, const ProfileDocument& document) {
  return WriteFileAtomically(path, document.Bytes());
}

std::optional<Failure> UpdateProfileFile(const std::string& path,
                                         const std::function<void(ProfileDocument&)>& change) {
  ProfileLoadResult loaded = LoadProfileForUpdate(path);
  // On a load failure `change` is never called and nothing is saved, so a file that could not be
  // read whole is not overwritten.
  if (loaded.failure) return loaded.failure;
  // The edits are made to this copy in place, and then it is saved whole. Nothing is written if
  // `change` throws.
  change(loaded.document);
  return SaveProfileFile(path, loaded.document);
}

}  // namespace tarvola
