// The three message boxes the program shows: notice, question and error.
#pragma once

#include <QString>

namespace tarvola {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // The text, one OK button, no icon, the application title as caption.
  virtual void Notice(const QString& text) = 0;
  // The text, the caption "確認", a question icon, Yes (the default) and No. True for Yes.
  virtual bool Question(const QString& text) = 0;
  // The failure's message (see ErrorBoxText), an error icon, one OK button, the application title
  // as caption.
  virtual void Error(const QString& message) = 0;
};

}  // namespace tarvola
