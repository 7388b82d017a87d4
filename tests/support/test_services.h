// All desktop service doubles and the clock double in one fixture, with the bundle a window takes.
#pragma once

#include "platform/qt/services.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_message_boxes.h"
#include "tests/support/fake_shell.h"

namespace tarvola {

struct TestServices {
  FakeMessageBoxes messageBoxes;
  FakeFileDialogs fileDialogs;
  FakeShell shell;
  FakeClipboard clipboard;
  FakeClock clock;

  Services services() { return {messageBoxes, fileDialogs, shell, clipboard, clock}; }
};

}  // namespace tarvola
