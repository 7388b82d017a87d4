// Test double of the message boxes: records every box and answers questions from a script.
#pragma once

#include "platform/qt/message_boxes.h"

#include <deque>
#include <ostream>
#include <vector>

namespace tarvola {

class FakeMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    enum class Kind { Notice, Question, Error };
    Kind kind;
    QString text;  // as handed over, before any decoration of the real box
    bool operator==(const Shown&) const = default;
  };

  // Fails the test when scripted answers were left unused.
  ~FakeMessageBoxes() override;

  // The answers to the coming questions, in order: true for Yes.
  void AnswerNextQuestion(bool yes);

  void Notice(const QString& text) override;
  // A question without a scripted answer fails the test and is answered No.
  bool Question(const QString& text) override;
  void Error(const QString& message) override;

  const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::deque<bool> answers_;
  std::vector<Shown> shown_;
};

// Readable GoogleTest output: the kind of box and its text.
inline void PrintTo(const FakeMessageBoxes::Shown& box, std::ostream* out) {
  constexpr const char* kKinds[] = {"Notice", "Question", "Error"};
  *out << kKinds[static_cast<int>(box.kind)] << " \"" << box.text.toStdString() << '"';
}

}  // namespace tarvola
