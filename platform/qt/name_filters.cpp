// Filter conversion for the file dialogs.
#include "platform/qt/name_filters.h"

namespace tarvola {
namespace {

// "*.txt; *.csv" becomes "*.txt *.csv"; empty and blank-only pieces are dropped, and when none
// remain the result is "*".
QString QtPatterns(const QString& patterns) {
  QStringList converted;
  for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (trimmed.isEmpty()) continue;
    converted << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return converted.isEmpty() ? QStringLiteral("*") : converted.join(u' ');
}

}  // namespace

// An empty filter gives no filters, and ConfigureFileDialog then sets none. "Text|*.txt|All|*.*"
// gives "Text (*.txt)" and "All (*)".
QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  if (filter.isEmpty()) return filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
    filters << parts[i] + QStringLiteral(" (") + QtPatterns(patterns) + u')';
  }
  return filters;
}

}  // namespace tarvola
