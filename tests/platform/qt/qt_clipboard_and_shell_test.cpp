// Plain text onto the clipboard and the program look-up of the shell.
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_shell.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace tarvola {
namespace {

// Goes through the real system clipboard via QGuiApplication::clipboard(), so an application
// object must exist in the test process.
TEST(QtClipboardTest, HoldsExactlyThePlainTextWithItsLineEnds) {
  QtClipboard clipboard;
  // CRLF line ends and non-ASCII text must come back unchanged, so no line-end conversion may
  // happen on the way.
  const QString report = QStringLiteral("1行目\r\n2行目\r\n");
  clipboard.SetText(report);
  const QMimeData* held = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->text(), report);
  // Only a plain-text flavour is placed on the clipboard, with no HTML offered alongside it.
  EXPECT_FALSE(held->hasHtml());
}

#ifdef _WIN32
// The command processor, and a command line that ends at once.
const QString kShell = QStringLiteral("cmd");
// On Windows, cmd is both the program to look up and, with "/c exit", a command line that ends at
// once.
const QString kDoNothing = QStringLiteral("cmd");
const QStringList kDoNothingArguments = {QStringLiteral("/c"), QStringLiteral("exit")};
#else
const QString kShell = QStringLiteral("sh");
// Elsewhere, true needs no arguments and exits immediately.
const QString kDoNothing = QStringLiteral("true");
const QStringList kDoNothingArguments;
#endif

// A program on the search path comes back as an absolute, executable path, and an unknown name
// comes back as nullopt.
TEST(QtShellTest, FindsProgramsOnTheSearchPathOnly) {
  QtShell shell;
  const std::optional<QString> sh = shell.FindProgram(kShell);
  ASSERT_TRUE(sh.has_value());
  EXPECT_TRUE(QFileInfo(*sh).isAbsolute());
  EXPECT_TRUE(QFileInfo(*sh).isExecutable());
  EXPECT_EQ(shell.FindProgram(QStringLiteral("no-such-program-tarvola")), std::nullopt);
}

// StartDetached reports false when the program cannot be started and true for one that can.
TEST(QtShellTest, StartingAMissingProgramFails) {
  QtShell shell;
  EXPECT_FALSE(shell.StartDetached(QStringLiteral("no-such-program-tarvola"), {}));
  EXPECT_TRUE(shell.StartDetached(kDoNothing, kDoNothingArguments));
}

}  // namespace
}  // namespace tarvola
