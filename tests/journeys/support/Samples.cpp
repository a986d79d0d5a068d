/*
 * Hands the samples from the build folder to the content tool, which installs them or packs them
 * into a temporary folder whose `bucket` subfolder is returned.
 */
#include "tests/journeys/support/Samples.h"

#include "tests/content/support/ContentTool.h"
#include "tests/platform/support/TestEnvironment.h"

namespace movra::test {

void InstallSamples()
{
    RunContentTool({"install", BuildPath("samples/package")});
}

QString SamplePath(const QString& relativePath)
{
    return BuildPath("samples/content/" + relativePath);
}

QString PackSamplesFor(const QString& store)
{
    RunContentTool({"pack", SamplePath(), TempPath("samples"), "--texts", "--store", store});
    return TempPath("samples/bucket");
}

} // namespace movra::test
