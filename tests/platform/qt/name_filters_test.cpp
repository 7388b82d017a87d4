// Conversion of "description|pattern" filters into Qt's name filters.
#include "platform/qt/name_filters.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

// Each description|pattern pair becomes "description (patterns)". The description is kept as given
// even when it already shows the pattern, and the pattern *.* is expected as plain *.
TEST(QtNameFiltersTest, ConvertsEachPairAndTreatsStarDotStarAsEveryFile) {
  EXPECT_EQ(QtNameFilters(QStringLiteral("データファイル(*.dat)|*.dat|すべてのファイル(*.*)|*.*")),
            (QStringList{QStringLiteral("データファイル(*.dat) (*.dat)"),
                         QStringLiteral("すべてのファイル(*.*) (*)")}));
  EXPECT_EQ(QtNameFilters(QStringLiteral("CSVファイル (*.CSV)|*.CSV")),
            QStringList{QStringLiteral("CSVファイル (*.CSV) (*.CSV)")});
}

// Patterns are split at ';' with blanks trimmed and the empty piece after the last ';' dropped, so
// "*.txt; *.log;" becomes "*.txt *.log".
TEST(QtNameFiltersTest, SeparatesSeveralPatternsByBlanks) {
  EXPECT_EQ(QtNameFilters(QStringLiteral("Text|*.txt; *.log;")),
            QStringList{QStringLiteral("Text (*.txt *.log)")});
}

// An empty string gives no filters at all. A description with no pattern after it, whether alone
// or as the trailing "Rest", gets (*) so it matches every file.
TEST(QtNameFiltersTest, IncompleteOrEmptyFilters) {
  EXPECT_EQ(QtNameFilters(QString()), QStringList{});
  EXPECT_EQ(QtNameFilters(QStringLiteral("Everything")),
            QStringList{QStringLiteral("Everything (*)")});
  EXPECT_EQ(QtNameFilters(QStringLiteral("Data|*.dat|Rest")),
            (QStringList{QStringLiteral("Data (*.dat)"), QStringLiteral("Rest (*)")}));
}

}  // namespace
}  // namespace tarvola
