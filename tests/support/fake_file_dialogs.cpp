// Scripted file dialogs for tests.
#include "tests/support/fake_file_dialogs.h"

#include <gtest/gtest.h>

namespace tarvola {

// Fails the owning test at its end when an answer queued by ChooseNext or CancelNext was never
// asked for.
FakeFileDialogs::~FakeFileDialogs() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted dialog answer(s) never asked for";
}

std::optional<QString> FakeFileDialogs::Open(const FileDialogRequest& request) {
  return Answer(Shown::Kind::Open, request);
}

std::optional<QString> FakeFileDialogs::Save(const FileDialogRequest& request) {
  return Answer(Shown::Kind::Save, request);
}

std::optional<QString> FakeFileDialogs::Answer(Shown::Kind kind, const FileDialogRequest& request) {
  // Recorded before the script is checked, so shown() lists unexpected dialogs as well.
  shown_.push_back({kind, request});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected file dialog: \"" << request.title.toStdString() << "\"";
    return std::nullopt;
  }
  // A nullopt entry comes from CancelNext; either kind is popped, so each dialog uses one answer.
  const bool cancel = !answers_.front();
  const QString chosen = answers_.front().value_or(QString());
  answers_.pop_front();
  if (cancel) return std::nullopt;
  return chosen;
}

}  // namespace tarvola
