// The one crossing between Qt's QString and the Qt-free code: texts are UTF-8 there, paths are
// the bytes the system's file functions take (the file-name encoding, which need not be UTF-8).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tarvola {

// A text of the Qt-free code (UTF-8) as a QString; invalid bytes become U+FFFD.
QString FromUtf8(std::string_view utf8);

// A QString as the UTF-8 text the Qt-free code takes.
std::string ToUtf8(const QString& text);

// A path as the bytes the file functions take (QFile::encodeName); UTF-8 on Windows, where the
// system's own calls are made with the wide names.
std::string PathToBytes(const QString& path);

// A path's bytes as a QString for dialogs and display (QFile::decodeName; UTF-8 on Windows). A name
// that is not valid in the file-name encoding cannot come back whole: keep such paths as bytes.
QString PathFromBytes(std::string_view path);

}  // namespace tarvola
