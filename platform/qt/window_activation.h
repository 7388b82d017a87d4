// Bringing the program's window to the front at another start's request.
#pragma once

#include <QWidget>

namespace tarvola {

// Restores `window` if it is minimised (to the state it had before, maximised or normal), shows
// it, raises it above the other windows and asks the window manager to activate it.
void BringWindowToFront(QWidget& window);

}  // namespace tarvola
