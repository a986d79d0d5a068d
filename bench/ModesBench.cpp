#include "bench/Bench.h"
#include "platform/runtime/FrameLoop.h"
#include "tests/journeys/support/SettledModes.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <ctime>

namespace movra::bench {
namespace {

using namespace movra::test;

class ModesBench : public SettledModes
{
protected:
    /// Lets the application run on its own timer for that long.
    static void RunFor(Duration time)
    {
        QEventLoop events;
        QTimer::singleShot(std::chrono::milliseconds(qint64(time.seconds * 1000)), &events, &QEventLoop::quit);
        events.exec();
    }
};

// The application itself, each mode settled on its own frame loop: what it draws and spends while nobody is there.
TEST_F(ModesBench, Settled)
{
    Start();
    for (const auto& [name, open] : Modes()) {
        open();
        FrameLoop::Instance().Start();
        RunFor(SETTLING);
        const QSignalSpy drawn(&stage().Window(), &QQuickWindow::frameSwapped);
        const std::clock_t before = std::clock();
        RunFor(4s);
        const double processor = double(std::clock() - before) / CLOCKS_PER_SEC / 4 * 100;
        FrameLoop::Instance().Stop();
        Report("settled." + name + ".frames", double(drawn.size()), "frames");
        Report("settled." + name + ".processor", processor, "%");
        LeaveForTheMenu();
    }
}

} // namespace
} // namespace movra::bench
