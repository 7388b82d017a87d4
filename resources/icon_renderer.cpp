// Build tool: draws the scalable icon as square PNG pictures for the icon theme.
// Usage: tarvola_icon_renderer <icon.svg> <output folder> <size>...
// Writes <output folder>/<size>/<name of the icon>.png for every size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QTextStream errors(stderr);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 4) {
    errors << "usage: tarvola_icon_renderer <icon.svg> <output folder> <size>...\n";
    return 2;
  }
  const QString source = arguments.at(1);
  const QDir outputFolder(arguments.at(2));
  const QString pictureName = QFileInfo(source).completeBaseName() + ".png";
  for (const QString& sizeText : arguments.mid(3)) {
    bool isNumber = false;
    const int size = sizeText.toInt(&isNumber);
    if (!isNumber || size <= 0) {
      errors << "not a size: " << sizeText << "\n";
      return 2;
    }
    QImageReader reader(source, "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage picture = reader.read();
    if (picture.isNull()) {
      errors << "cannot draw " << source << ": " << reader.errorString() << "\n";
      return 1;
    }
    const QString path = outputFolder.filePath(sizeText + "/" + pictureName);
    if (!outputFolder.mkpath(sizeText) || !picture.save(path, "PNG")) {
      errors << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
