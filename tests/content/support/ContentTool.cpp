/*
 * Runs the movra-content program in the temporary folder and returns its merged output, turning a
 * failed start, an overrun, a crash or a non-zero exit code into an Error.
 */
#include "tests/content/support/ContentTool.h"

#include "platform/runtime/Error.h"
#include "tests/platform/support/TestEnvironment.h"

#include <QProcess>

namespace movra::test {

QString RunContentTool(const QStringList& arguments, std::chrono::milliseconds limit)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setWorkingDirectory(TempPath());
    tool.start(BuildPath("bin/movra-content"), arguments);
    if (!tool.waitForStarted())
        throw Error("movra-content did not run: " + tool.errorString());
    // A negative limit waits without end, so a failure is then reported with the process's own
    // error text. The second wait lets the killed process end before tool is destroyed.
    if (!tool.waitForFinished(int(limit.count()))) {
        tool.kill();
        tool.waitForFinished();
        throw Error(limit.count() < 0 ? "movra-content did not end: " + tool.errorString()
                                      : QString("movra-content ran past %1 ms").arg(limit.count()));
    }
    const QString output = QString::fromUtf8(tool.readAll());
    if (tool.exitStatus() != QProcess::NormalExit)
        throw Error("movra-content crashed: " + output);
    if (tool.exitCode() != 0)
        throw Error(output);
    return output;
}

} // namespace movra::test
