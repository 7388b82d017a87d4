// The clipboard through QClipboard.
#pragma once

#include "platform/qt/clipboard.h"

namespace tarvola {

class QtClipboard : public Clipboard {
 public:
  void SetText(const QString& text) override;
};

}  // namespace tarvola
