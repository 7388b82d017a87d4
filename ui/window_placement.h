// The main window's placement between Qt and the settings file: the normal geometry and the
// state of a top-level widget as the placement record the settings file keeps (see
// files/settings_file.h for what each key holds here).
#pragma once

#include "files/settings_file.h"

class QWidget;

namespace tarvola {

// The window's placement now: its normal geometry (also while maximised or minimised), relative
// to the primary screen's top-left corner, and its state as show command and flags.
WindowPlacement PlacementOf(const QWidget& window);

WindowState StateOf(const QWidget& window);

// The defaults of start-up: the window's placement and state now, the primary screen's size and
// the window's size (the designed size, since it has not been changed yet).
PlacementDefaults StartupPlacementDefaults(const QWidget& window);

// Gives a window that is not shown yet its normal geometry and the state it shows up in. A stored
// size that is not positive keeps the window's size; a geometry that lies on no screen is moved
// onto the primary one, as the platform does for a placement out of sight.
void ApplyPlacement(QWidget& window, const WindowPlacement& placement, WindowState state);

}  // namespace tarvola
