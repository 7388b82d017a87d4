// The application icon, drawn as a scalable picture and kept in the program's Qt resources.
#pragma once

#include <QIcon>
#include <QString>

namespace tarvola {

// Resource path of the icon picture (SVG).
inline const QString kAppIconPath = QStringLiteral(":/icons/tarvola.svg");

// The icon for the main window and the application.
QIcon ApplicationIcon();

}  // namespace tarvola
