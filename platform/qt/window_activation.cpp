// Restore, raise and activate a top-level window.
#include "platform/qt/window_activation.h"

namespace tarvola {

void BringWindowToFront(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace tarvola
