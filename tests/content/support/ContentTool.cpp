#include "tests/content/support/ContentTool.h"

#include "platform/runtime/Error.h"
#include "tests/platform/support/TestEnvironment.h"

#include <QProcess>

namespace movra::test {

void RunContentTool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setWorkingDirectory(TempPath());
    tool.start(BuildPath("bin/movra-content"), arguments);
    if (!tool.waitForFinished(-1))
        throw Error("movra-content did not run: " + tool.errorString());
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw Error(QString::fromUtf8(tool.readAll()));
}

} // namespace movra::test
