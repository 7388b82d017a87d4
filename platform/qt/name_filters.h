// Conversion of "description|pattern|..." filters into Qt's name filters.
#pragma once

#include <QStringList>

namespace tarvola {

// One Qt name filter per description and pattern pair: "description (patterns)". Patterns are
// separated by ";" in the source and by blanks in Qt's form, and "*.*" (every file) becomes "*".
// A description without its pattern (an odd count of parts) gets "*".
QStringList QtNameFilters(const QString& filter);

}  // namespace tarvola
