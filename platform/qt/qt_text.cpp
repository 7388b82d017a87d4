// QString conversions through Qt's UTF-8 codec and its file-name codec.
#include "platform/qt/qt_text.h"

#include <QByteArray>
#include <QFile>

namespace tarvola {

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

std::string PathToBytes(const QString& path) {
#ifdef _WIN32
  // Paths are UTF-8 inside the program on Windows; QFile::encodeName would give the ANSI code
  // page, which cannot hold every name.
  return ToUtf8(path);
#else
  const QByteArray bytes = QFile::encodeName(path);
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
#endif
}

QString PathFromBytes(std::string_view path) {
#ifdef _WIN32
  return FromUtf8(path);
#else
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
#endif
}

}  // namespace tarvola
