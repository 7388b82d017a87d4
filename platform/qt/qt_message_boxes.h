// The message boxes as Qt message boxes, owned by the active window of the program.
#pragma once

#include "platform/qt/message_boxes.h"

#include <QMessageBox>
#include <memory>

namespace tarvola {

enum class MessageBoxKind { Notice, Question, Error };

// A box of the given kind, ready to be shown. The caption of the notice and error boxes is the
// application title as it stands now (QCoreApplication::applicationName()). Without a parent the
// box is centred on the screen.
std::unique_ptr<QMessageBox> BuildMessageBox(MessageBoxKind kind, const QString& text,
                                             QWidget* parent);

// Shows each box modally over the active window of the program, which stays disabled while the box
// is open; with no active window the box is centred on the screen.
class QtMessageBoxes : public MessageBoxes {
 public:
  void Notice(const QString& text) override;
  bool Question(const QString& text) override;
  void Error(const QString& message) override;
};

}  // namespace tarvola
