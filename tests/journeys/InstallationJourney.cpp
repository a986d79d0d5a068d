/*
 * Installs the build with cmake into a temporary prefix, then checks it as a desktop user would
 * meet it: the menu entries lead to a program and an icon, and the start program runs until its
 * log says that the preview queue has finished. The installation has to succeed first, as all
 * later steps read from or start that prefix. The log file is the test's view into the running
 * program, so the last checks use the copy that the final poll has read.
 */
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"
#include "tests/platform/support/Time.h"

#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace movra::test {
namespace {

TEST(InstallationJourney, TheInstalledProgramReachesItsCatalogueWithTheSamples)
{
    QProcess cmake;
    cmake.start("cmake", {"--install", BuildPath(), "--prefix", TempPath("usr")});
    ASSERT_TRUE(cmake.waitForFinished(-1) && cmake.exitCode() == 0) << cmake.readAllStandardError().data();
    // Each menu entry starts an installed program and shows the installed icon.
    for (const char* entry : {"movra", "movra-join"}) {
        const QString path = TempPath(QString("usr/share/applications/") + entry + ".desktop");
        const QSettings desktop(path, QSettings::IniFormat);
        // Exec may carry arguments, so just the part before the first blank is looked up: "movra
        // %U" gives "movra".
        const QString program = desktop.value("Desktop Entry/Exec").toString().section(' ', 0, 0);
        const QString icon = desktop.value("Desktop Entry/Icon").toString();
        EXPECT_TRUE(!program.isEmpty() && QFile::exists(TempPath("usr/bin/" + program))) << qPrintable(path);
        EXPECT_TRUE(!icon.isEmpty() && QFile::exists(TempPath("usr/share/pixmaps/" + icon + ".png")))
            << qPrintable(path);
    }
    EXPECT_TRUE(QFile::exists(TempPath("usr/bin/movra-content")));

    WriteFile(SystemPaths::DataRoot() + "/user.cfg", "localization.language \"en\"\n");
    QProcess program;
    program.setWorkingDirectory(TempPath());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(TempPath("usr/bin/movra-start"), QStringList());

    const QString logFile = SystemPaths::DataRoot() + "/logs/console.log";
    QByteArray log;
    // An exit ends the wait too, so a program that dies early fails at the state check below
    // instead of using up the 300 seconds.
    const auto hasShownPreviews = [&] {
        log = QFile::exists(logFile) ? ReadFile(logFile) : QByteArray();
        return log.contains("Preview queue finished") || program.state() == QProcess::NotRunning;
    };
    EXPECT_TRUE(RunUntil(hasShownPreviews, 300s));
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAll().data();
    EXPECT_TRUE(log.contains("Loading local catalog - "));
    EXPECT_FALSE(log.contains(".qml:") || log.contains("has no resource locations")) << log.data();
    EXPECT_FALSE(log.contains(BuildPath("share").toUtf8()));
    program.kill();
    program.waitForFinished(-1);
}

} // namespace
} // namespace movra::test
