// Restoring and raising the window at another start's request.
#include "platform/qt/window_activation.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace tarvola {
namespace {

// The window is maximized and then minimized with the maximized flag kept. BringWindowToFront must
// clear only the minimized state so that the maximized state returns.
TEST(BringWindowToFrontTest, RestoresMinimisedWindowToItsFormerStateAndShowsIt) {
  QWidget window;
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  window.setWindowState(window.windowState() | Qt::WindowMinimized);
  ASSERT_TRUE(window.isMinimized());

  BringWindowToFront(window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(window.isVisible());
}

// A never-shown window must become visible and active. Activation goes through the window system,
// so qWaitForWindowActive waits for it.
TEST(BringWindowToFrontTest, ShowsAndActivatesHiddenWindow) {
  QWidget window;
  BringWindowToFront(window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace
}  // namespace tarvola
