// Test double of the file dialogs: records every request and answers from a script.
#pragma once

#include "platform/qt/file_dialogs.h"

#include <deque>
#include <vector>

namespace tarvola {

class FakeFileDialogs : public FileDialogs {
 public:
  struct Shown {
    enum class Kind { Open, Save };
    Kind kind;
    FileDialogRequest request;
  };

  // Fails the test when scripted answers were left unused.
  ~FakeFileDialogs() override;

  // The answers to the coming dialogs, in order, whichever kind they are.
  void ChooseNext(const QString& path) { answers_.emplace_back(path); }
  void CancelNext() { answers_.emplace_back(std::nullopt); }

  // A dialog without a scripted answer fails the test and counts as cancelled.
  std::optional<QString> Open(const FileDialogRequest& request) override;
  std::optional<QString> Save(const FileDialogRequest& request) override;

  const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::optional<QString> Answer(Shown::Kind kind, const FileDialogRequest& request);

  std::deque<std::optional<QString>> answers_;
  std::vector<Shown> shown_;
};

}  // namespace tarvola
