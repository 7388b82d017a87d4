// The system clipboard, as far as the program writes to it.
#pragma once

#include <QString>

namespace tarvola {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Replaces the clipboard's content with `text` as plain text and nothing else.
  virtual void SetText(const QString& text) = 0;
};

}  // namespace tarvola
