// The desktop services and the clock a window uses, handed over as one bundle so that tests can
// swap in doubles.
#pragma once

#include "platform/qt/clipboard.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/shell.h"
#include "platform/system/clock.h"

namespace tarvola {

struct Services {
  MessageBoxes& messageBoxes;
  FileDialogs& fileDialogs;
  Shell& shell;
  Clipboard& clipboard;
  const Clock& clock;
};

}  // namespace tarvola
