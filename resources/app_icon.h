// The application icon, drawn from its scalable picture at build time at a few sizes and kept as
// PNG pictures in the program's Qt resources, so that showing it needs no SVG support at run time.
#pragma once

#include <QIcon>

namespace tarvola {

// The icon for the main window, the application and the About box, at every size it was drawn.
QIcon ApplicationIcon();

}  // namespace tarvola
