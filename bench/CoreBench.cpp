/*
 * Measures the application's foundations: start-up, logging, large file writes and restarts within
 * the process. Start-up is timed on the real program as a child process, and set against a model
 * viewer run on the same machine so that the ratio means something on faster or slower hardware.
 * The other tests run the application in this process. Leaks show up as growth over many restarts,
 * in memory and in the number of listeners.
 */
#include "bench/Bench.h"
#include "core/console/Console.h"
#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/FrameLoop.h"
#include "tests/journeys/support/Journey.h"

#include <QProcess>

#include <malloc.h>

namespace movra::bench {

using namespace core;
using namespace test;

namespace {

using CoreBench = Journey;

/// The listeners of the process-wide events, to which a restart must add none.
int ProcessWideConnections()
{
    // `receivers` is protected in QObject. Naming it through a derived class gives a pointer to
    // the QObject member, which can then be called on any sender.
    struct Counter : QObject
    {
        static int Of(const QObject& sender)
        {
            int count = 0;
            const QMetaObject& type = *sender.metaObject();
            // Starts at the sender's own methods and leaves out those inherited from QObject. The
            // "2" is the mark that the SIGNAL macro puts before a signature.
            for (int method = type.methodOffset(); method < type.methodCount(); ++method)
                count += (sender.*&Counter::receivers)(QByteArray("2" + type.method(method).methodSignature()));
            return count;
        }
    };
    return Counter::Of(FrameLoop::Instance()) + Counter::Of(TextFieldData::Events());
}

/// From the start of the real program until it logs that the menu is there.
void RunProgramToTheMenu()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(BuildPath("bin/movra"), QStringList());
    QByteArray output;
    // The output is gathered because the message may arrive in pieces. The wait returns false when
    // the program ends or stays silent too long, and the check below then fails with the output
    // shown.
    while (!output.contains("Start-up finished") && program.waitForReadyRead())
        output += program.readAll();
    EXPECT_TRUE(output.contains("Start-up finished")) << output.toStdString();
    program.kill();
    program.waitForFinished();
}

} // namespace

TEST_F(CoreBench, WarmStart)
{
    Configure("localization.language", "en");
    // An untimed first run fills the file caches, so the five timed ones are warm starts.
    RunProgramToTheMenu();
    const double start = Milliseconds(RunProgramToTheMenu, 5);
    const double viewer = Milliseconds(RunViewerOnEngine, 5);
    Report("start.warm_to_menu", start, "ms");
    Report("start.viewer_process", viewer, "ms");
    Report("start.warm_to_menu_over_viewer", start / viewer, "times");
}

TEST_F(CoreBench, Logging)
{
    constexpr int COUNT = 100'000;
    Start();
    const auto log = [] {
        for (int message = 0; message < COUNT; ++message)
            Log::Print(QString("Message %1 of the benchmark").arg(message));
    };
    // Total milliseconds become microseconds per message: 250 ms for 100,000 messages is 2.5 us.
    Report("log.message", Milliseconds(log) * 1000 / COUNT, "us");

    // Opened after the logging, so that the search has those messages to go through.
    Service<Console>().Open(true);
    user().Click("consoleInput");
    double slowest = 0;
    for (const QChar key : QString("message 77"))
        slowest = std::max(slowest, Milliseconds([&] { user().Type(key); }));
    Report("console.search_keystroke", slowest, "ms");
}

TEST_F(CoreBench, LargeWrite)
{
    const QByteArray content(50'000'000, 'x');
    Task<> writing;
    // The call itself is timed as well, because anything it does before handing over to the
    // background also holds up a frame.
    double slowest = Milliseconds([&] { writing = FileHandler::WriteBytesFileAsync(TempPath("large"), content); });
    while (!writing.IsDone())
        slowest = std::max(slowest, Milliseconds([] { Frames(); }));
    writing.ThrowIfFailed();
    Report("write_50mb.longest_frame", slowest, "ms");
}

TEST_F(CoreBench, SoftRestarts)
{
    const auto restart = [this] {
        Service<SceneLoader>().ReloadScenes();
        WaitForReload();
    };
    const auto memory = [this] {
        // Collecting first destroys unreachable script objects, whose memory can then be given
        // back by the trim.
        stage().Engine().collectGarbage();
        malloc_trim(0);
        return ResidentMiB();
    };
    Start();
    // Five restarts fill what is created once and kept, so that it is not taken for growth in the
    // 50 that follow.
    Milliseconds(restart, 5);
    const double memoryBefore = memory();
    const int connectionsBefore = ProcessWideConnections();
    Report("soft_restart.time", Milliseconds(restart, 50), "ms");
    Report("soft_restart.memory_growth_of_50", memory() - memoryBefore, "MiB");
    Report("soft_restart.connection_growth_of_50", ProcessWideConnections() - connectionsBefore, "connections");
}

} // namespace movra::bench
