// Instance name and default title from the executable's path.
#include "platform/qt/executable_names.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

struct NameCase {
  const char* path;
  const char* instanceName;
  const char* defaultTitle;
};

class ExecutableNamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExecutableNamesTest, DerivesInstanceNameAndDefaultTitle) {
  const QString path = QString::fromUtf8(GetParam().path);
  EXPECT_EQ(InstanceNameFromExecutablePath(path), QString::fromUtf8(GetParam().instanceName));
  EXPECT_EQ(DefaultApplicationTitle(path), QString::fromUtf8(GetParam().defaultTitle));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExecutableNamesTest,
    testing::Values(
        NameCase{"/usr/bin/tarvola", "tarvola", "tarvola"},
        NameCase{"/opt/TARVOLA.EXE", "TARVOLA", "Tarvola"},
        // The instance name drops the last extension only; the title stops at the first dot.
        NameCase{"/home/u/Tarvola.v1.8.bin", "Tarvola.v1.8", "Tarvola"},
        NameCase{"/home/u/my.folder/RUN-Fast", "RUN-Fast", "Run-fast"},
        // The first character is kept as it is, the letters after it are lowered.
        NameCase{"/tmp/tarVOLA", "tarVOLA", "tarvola"},
        NameCase{"/tmp/9LIVES.x", "9LIVES", "9lives"}, NameCase{"/tmp/ÉCOLE.app", "ÉCOLE", "École"},
        NameCase{"/tmp/運賃CALC", "運賃CALC", "運賃calc"},
        NameCase{"relative", "relative", "relative"}, NameCase{"/tmp/.hidden", "", ""}));

}  // namespace
}  // namespace tarvola
