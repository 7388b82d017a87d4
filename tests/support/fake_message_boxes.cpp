// Recording message boxes for tests.
#include "tests/support/fake_message_boxes.h"

#include <gtest/gtest.h>

namespace tarvola {

// Fails the owning test at its end when answers queued by AnswerNextQuestion met no question.
FakeMessageBoxes::~FakeMessageBoxes() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) never asked for";
}

void FakeMessageBoxes::AnswerNextQuestion(bool yes) {
  answers_.push_back(yes);
}

void FakeMessageBoxes::Notice(const QString& text) {
  // Notices and errors only record and never take a queued answer, so they do not shift which
  // question gets which answer.
  shown_.push_back({Shown::Kind::Notice, text});
}

bool FakeMessageBoxes::Question(const QString& text) {
  shown_.push_back({Shown::Kind::Question, text});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return false;
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

void FakeMessageBoxes::Error(const QString& message) {
  shown_.push_back({Shown::Kind::Error, message});
}

}  // namespace tarvola
