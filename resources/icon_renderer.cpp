// Build tool: draws the scalable icon as square PNG pictures for the icon theme, or as one Windows
// icon file that holds them.
// Usage: tarvola_icon_renderer <icon.svg> <output folder> <size>...
//        tarvola_icon_renderer --ico <icon.svg> <icon.ico> <size>...
// The first writes <output folder>/<size>/<name of the icon>.png for every size; the second writes
// the .ico file with a PNG picture of every size (256 at most), as Windows reads them since Vista.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <optional>
#include <vector>

namespace {

constexpr int kLargestIconFileSize = 256;

// The sizes named by the arguments, or nothing after telling which one is not a size.
std::optional<std::vector<int>> SizesOf(const QStringList& texts, QTextStream& errors) {
  std::vector<int> sizes;
  for (const QString& text : texts) {
    bool isNumber = false;
    const int size = text.toInt(&isNumber);
    if (!isNumber || size <= 0) {
      errors << "not a size: " << text << "\n";
      return std::nullopt;
    }
    sizes.push_back(size);
  }
  return sizes;
}

QImage Draw(const QString& source, int size, QTextStream& errors) {
  QImageReader reader(source, "svg");
  reader.setScaledSize(QSize(size, size));
  const QImage picture = reader.read();
  if (picture.isNull()) errors << "cannot draw " << source << ": " << reader.errorString() << "\n";
  return picture;
}

int WritePictures(const QString& source, const QDir& outputFolder, const std::vector<int>& sizes,
                  QTextStream& errors) {
  const QString pictureName = QFileInfo(source).completeBaseName() + ".png";
  for (const int size : sizes) {
    const QImage picture = Draw(source, size, errors);
    if (picture.isNull()) return 1;
    const QString sizeName = QString::number(size);
    const QString path = outputFolder.filePath(sizeName + "/" + pictureName);
    if (!outputFolder.mkpath(sizeName) || !picture.save(path, "PNG")) {
      errors << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}

// The icon file: its header, one directory entry per picture, then the PNG bytes of each.
int WriteIconFile(const QString& source, const QString& iconPath, const std::vector<int>& sizes,
                  QTextStream& errors) {
  std::vector<QByteArray> pngs;
  for (const int size : sizes) {
    if (size > kLargestIconFileSize) {
      errors << "an icon file holds pictures of 256 pixels at most, not " << size << "\n";
      return 2;
    }
    const QImage picture = Draw(source, size, errors);
    if (picture.isNull()) return 1;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    pngs.push_back(png);
  }
  constexpr quint32 kHeaderBytes = 6;
  constexpr quint32 kEntryBytes = 16;
  QFile file(iconPath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    errors << "cannot write " << iconPath << "\n";
    return 1;
  }
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16{0} << quint16{1} << static_cast<quint16>(pngs.size());  // reserved, icon, count
  quint32 offset = kHeaderBytes + kEntryBytes * static_cast<quint32>(pngs.size());
  for (std::size_t index = 0; index < pngs.size(); ++index) {
    // A side of 256 is written as 0.
    const auto side = static_cast<quint8>(sizes[index] == kLargestIconFileSize ? 0 : sizes[index]);
    const auto bytes = static_cast<quint32>(pngs[index].size());
    out << side << side << quint8{0} << quint8{0}         // no palette, reserved
        << quint16{1} << quint16{32} << bytes << offset;  // planes, bits per pixel
    offset += bytes;
  }
  for (const QByteArray& png : pngs) out.writeRawData(png.constData(), png.size());
  if (out.status() != QDataStream::Ok || !file.flush()) {
    errors << "cannot write " << iconPath << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QTextStream errors(stderr);
  QStringList arguments = QGuiApplication::arguments();
  const bool iconFile = arguments.size() > 1 && arguments.at(1) == QStringLiteral("--ico");
  if (iconFile) arguments.removeAt(1);
  if (arguments.size() < 4) {
    errors << "usage: tarvola_icon_renderer [--ico] <icon.svg> <output folder or .ico> <size>...\n";
    return 2;
  }
  const std::optional<std::vector<int>> sizes = SizesOf(arguments.mid(3), errors);
  if (!sizes) return 2;
  if (iconFile) return WriteIconFile(arguments.at(1), arguments.at(2), *sizes, errors);
  return WritePictures(arguments.at(1), QDir(arguments.at(2)), *sizes, errors);
}
