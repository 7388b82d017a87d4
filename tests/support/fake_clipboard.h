// Test double of the clipboard: keeps every text put there.
#pragma once

#include "platform/qt/clipboard.h"

#include <QStringList>

namespace tarvola {

class FakeClipboard : public Clipboard {
 public:
  void SetText(const QString& text) override { texts_ << text; }

  // Every text in the order set; the last one is what the clipboard holds.
  const QStringList& texts() const { return texts_; }

 private:
  QStringList texts_;
};

}  // namespace tarvola
