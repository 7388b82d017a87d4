// Window placement with Qt: normal geometry, maximised and minimised state, primary screen.
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tarvola {
namespace {

// Show commands and flags of the placement record.
constexpr std::int32_t kShowNormal = 1;
constexpr std::int32_t kShowMinimized = 2;
constexpr std::int32_t kShowMaximized = 3;
// This has the same value as kShowMinimized but is a flag, not a show command. It is set only for
// a window minimised from the maximised state, so that it restores to maximised.
constexpr std::int32_t kRestoreToMaximized = 2;
// No maximised position is recorded, so both coordinates carry this marker.
constexpr std::int32_t kNoMaximizedPosition = -1;

// A coordinate or size from the file, kept within what a widget can take.
int WidgetRange(std::int64_t value) {
  // The sum is formed in 64 bits, so it cannot overflow, and the clamp keeps it within what
  // setGeometry accepts.
  return static_cast<int>(std::clamp<std::int64_t>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

QRect PrimaryScreenGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the empty rectangle has origin (0,0), so coordinates pass unchanged.
  return screen ? screen->geometry() : QRect();
}

}  // namespace

WindowPlacement PlacementOf(const QWidget& window) {
  QRect normal = window.normalGeometry();
  // A window that was never shown may have no valid normal geometry; its current one is used
  // instead.
  if (!normal.isValid()) normal = window.geometry();
  // With the primary screen at (-1920,0), a window at (-1800,100) is stored as (120,100).
  normal.translate(-PrimaryScreenGeometry().topLeft());

  WindowPlacement placement;
  placement.flags = window.isMinimized() && window.isMaximized() ? kRestoreToMaximized : 0;
  placement.showCmd = window.isMinimized()   ? kShowMinimized
                      : window.isMaximized() ? kShowMaximized
                                             : kShowNormal;
  placement.maxX = kNoMaximizedPosition;
  placement.maxY = kNoMaximizedPosition;
  placement.left = normal.left();
  placement.top = normal.top();
  // Right and bottom are exclusive: left 100 and width 640 give right 740, where QRect::right()
  // would give 739.
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  return placement;
}

WindowState StateOf(const QWidget& window) {
  if (window.isMinimized()) return WindowState::Minimized;
  if (window.isMaximized()) return WindowState::Maximized;
  return WindowState::Normal;
}

PlacementDefaults StartupPlacementDefaults(const QWidget& window) {
  PlacementDefaults defaults;
  defaults.current = PlacementOf(window);
  defaults.currentState = StateOf(window);
  const QRect screen = PrimaryScreenGeometry();
  defaults.screenWidth = screen.width();
  defaults.screenHeight = screen.height();
  defaults.windowWidth = window.width();
  defaults.windowHeight = window.height();
  return defaults;
}

void ApplyPlacement(QWidget& window, const WindowPlacement& placement, WindowState state) {
  const QRect primary = PrimaryScreenGeometry();
  QRect normal(WidgetRange(std::int64_t{primary.left()} + placement.left),
               WidgetRange(std::int64_t{primary.top()} + placement.top),
               WidgetRange(std::int64_t{placement.right} - placement.left),
               WidgetRange(std::int64_t{placement.bottom} - placement.top));
  if (normal.width() <= 0 || normal.height() <= 0) normal.setSize(window.size());

  bool onAScreen = false;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // Any overlap with any screen counts as being on a screen.
    onAScreen = onAScreen || screen->geometry().intersects(normal);
  }
  if (!onAScreen && primary.isValid()) {
    // This centres the window on the primary screen: 800×600 on 1920×1080 goes to offset
    // (560,240). A window larger than the screen sits at its top-left corner, since max(0, …)
    // keeps the offset from going negative.
    normal.moveTopLeft(primary.topLeft() +
                       QPoint(std::max(0, (primary.width() - normal.width()) / 2),
                              std::max(0, (primary.height() - normal.height()) / 2)));
  }
  // The geometry is set before the state, so it becomes the normal geometry the window restores
  // to.
  window.setGeometry(normal);

  switch (state) {
    case WindowState::Normal:
      break;
    case WindowState::Minimized:
      // OR-ing keeps the window's other state bits.
      window.setWindowState(window.windowState() | Qt::WindowMinimized);
      break;
    case WindowState::Maximized:
      window.setWindowState(window.windowState() | Qt::WindowMaximized);
      break;
  }
}

}  // namespace tarvola
