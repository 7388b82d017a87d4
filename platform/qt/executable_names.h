// Names derived from the executable's path: the instance name and the platform's default title.
#pragma once

#include <QString>

namespace tarvola {

// The file name of `executablePath` (the text after the last "/", or "\" on Windows) without its
// extension (the last "." and what follows it): ".../tarvola" and "...\TARVOLA.EXE" give "tarvola"
// and "TARVOLA". It names the single-instance guard.
QString InstanceNameFromExecutablePath(const QString& executablePath);

// The application title before the program sets its own: the file name up to its first ".", with
// every letter after the first character in lower case ("TARVOLA.EXE" gives "Tarvola").
QString DefaultApplicationTitle(const QString& executablePath);

}  // namespace tarvola
