// The application icon from the PNG pictures in the program's Qt resources.
#include "resources/app_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

// The resource registration lives in a static library; naming it here keeps the linker from
// dropping it. It must be called outside any namespace.
static void RegisterTarvolaResources() {
  Q_INIT_RESOURCE(tarvola_icons);
}

namespace tarvola {

QIcon ApplicationIcon() {
  RegisterTarvolaResources();
  // One folder per size, named by its side in pixels: ":/icons/<size>/tarvola.png".
  const QDir pictures(QStringLiteral(":/icons"));
  QIcon icon;
  for (const QString& sizeName : pictures.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // Read as PNG, Qt's own format: a reader left to guess the format loads every image-format
    // plugin first, the SVG one with QtSvg among them.
    QImageReader reader(pictures.filePath(sizeName + QStringLiteral("/tarvola.png")), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace tarvola
