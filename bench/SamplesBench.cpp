#include "bench/Bench.h"
#include "tests/content/support/ContentTool.h"
#include "tests/journeys/support/Samples.h"
#include "tests/platform/support/TestEnvironment.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace movra::bench {

// The test's home folder is new, so the first packing finds no preview and no recording in the cache.
TEST(SamplesRendering, BuildAndInstall)
{
    const auto model = [] {
        EXPECT_EQ(QProcess::execute(test::BuildPath("samples/sample-models"), {test::TempPath("models")}), 0);
    };
    const auto pack = [] { test::RunContentTool({"pack", test::SamplePath(), "package", "--previews", "--speech"}); };
    Report("samples.build", (Milliseconds(model) + Milliseconds(pack)) / 1000, "s");
    Report("samples.pack_unchanged", Milliseconds(pack), "ms");
    Report("samples.install", Milliseconds(test::InstallSamples), "ms");
}

} // namespace movra::bench
