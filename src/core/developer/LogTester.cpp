/*
 * Puts the console through a scripted load test, and logs on key presses for tests by hand.
 * BeginTest starts Run as a coroutine, which opens and closes the console between phases.
 * MeasureFor and MeasureWhileLogging wait frame by frame and average LastFrameRate, and Run
 * gathers their results in one text that it writes at the end. The phases share one console and
 * its messages, so their order is part of the test.
 */
#include "core/developer/LogTester.h"

#include "core/console/Console.h"
#include "core/developer/FrameRate.h"
#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"

#include <QRandomGenerator>

namespace movra::core {

namespace {

constexpr int WARM_UP_FRAMES = 5;
constexpr int MESSAGES_PER_PHASE = 500;
constexpr double FIRST_PHASE_SECONDS = 8;
constexpr double PHASE_SECONDS = 3;
constexpr auto LONG_TEXT =
    "567899123456789912345678991234567899123456789912345678991234567899123456789912345678991234567899";

double Now()
{
    return FrameLoop::Instance().Time(Clock::Real);
}

MessageTag RandomTag()
{
    // bounded leaves out its upper limit, so the + 1 lets Test itself be drawn.
    return MessageTag(QRandomGenerator::global()->bounded(int(MessageTag::Test) + 1));
}

QString OneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

void LogTester::BeginTest()
{
    // exchange sets the flag and gives its former value, so a call during a run ends here.
    if (std::exchange(_isRunning, true))
        return;
    emit Changed();
    Spawn(this, Run());
}

Task<> LogTester::Run()
{
    // These frames pass unmeasured, before the start time is taken.
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        co_await NextFrame();
    const double startTime = Now();
    QString rates;
    const auto note = [&rates](const char* name, double rate) { rates += name + OneDecimal(rate); };

    _console->Open(true);
    note("\n\nfps_before_test_opened: ", co_await MeasureFor(FIRST_PHASE_SECONDS));
    _console->Open(false);
    note("\nfps_before_test_closed: ", co_await MeasureFor(PHASE_SECONDS));

    _console->Open(true);
    note("\n\nopened_1_to_500: ", co_await MeasureWhileLogging());
    // Nothing is cleared in between, so this phase logs on top of the messages of the one before.
    note("\nopened_501_to_1000: ", co_await MeasureWhileLogging());
    _console->Open(false);
    // Without this the closed phases would start with the messages of the opened ones.
    _console->Clear();
    note("\nclosed_1_to_500: ", co_await MeasureWhileLogging());
    note("\nclosed_501_to_1000: ", co_await MeasureWhileLogging());
    // Taken before the last two measurements, so the reported time covers the first two and the
    // four logging phases.
    const double testTime = Now() - startTime;

    _console->Open(true);
    note("\n\nfps_after_test_opened: ", co_await MeasureFor(PHASE_SECONDS));
    _console->Open(false);
    note("\nfps_after_test_closed: ", co_await MeasureFor(PHASE_SECONDS));
    _console->Open(true);
    _console->Clear();

    // Reset before the file is written, so a failed write doesn't leave the test marked as
    // running.
    _isRunning = false;
    emit Changed();
    FileHandler::WriteTextFile("Logs/Tests/Last test.txt",
                               "Test ended. Test time: " + OneDecimal(testTime) + " seconds." + rates);
}

Task<double> LogTester::MeasureFor(double seconds)
{
    double sum = 0;
    int samples = 0;
    // The first check comes right after end is computed, so for a duration of zero or more at
    // least one frame is sampled and the division below has a divisor.
    for (const double end = Now() + seconds; Now() <= end; ++samples) {
        co_await NextFrame();
        sum += LastFrameRate();
    }
    co_return sum / samples;
}

Task<double> LogTester::MeasureWhileLogging()
{
    double sum = 0;
    for (int message = 0; message < MESSAGES_PER_PHASE; ++message) {
        // One message is logged per frame. The rate added is that of the frame already finished,
        // so the cost of a message shows in a later sample.
        co_await NextFrame();
        LogRandomMessage();
        sum += LastFrameRate();
    }
    co_return sum / MESSAGES_PER_PHASE;
}

void LogTester::LogRandomMessage()
{
    constexpr std::array PRINTERS{&Log::Print, &Log::PrintWarning, &Log::PrintError};
    const auto print = PRINTERS[QRandomGenerator::global()->bounded(int(PRINTERS.size()))];
    // Default arguments don't apply to a call through a function pointer, so the tag and the
    // origin are passed explicitly.
    print(QString("%1: %2 fps").arg(_eIndex++).arg(OneDecimal(LastFrameRate())), RandomTag(), Log::Origin::current());
}

void LogTester::Tick()
{
    // One branch runs per frame: when several of these keys are active, the first in the chain
    // wins.
    if (Input::GetKeyDown(Qt::Key_Q)) {
        for (int count = 0; count < 100; ++count)
            Log::PrintError(QString("%1: REEEE").arg(_eIndex), RandomTag());
    } else if (Input::GetKey(Qt::Key_W)) {
        Log::PrintWarning("W", MessageTag::Animation);
    } else if (Input::GetKey(Qt::Key_E)) {
        LogRandomMessage();
    } else if (Input::GetKeyDown(Qt::Key_R)) {
        Log::PrintError(QString::number(_eIndex++) + ": " + LONG_TEXT, MessageTag::Synchronization);
    } else if (Input::GetKeyDown(Qt::Key_A)) {
        // A, S and D log through Qt's own functions instead of Log.
        qInfo("A");
    } else if (Input::GetKey(Qt::Key_S)) {
        qWarning("S");
    } else if (Input::GetKey(Qt::Key_D)) {
        qCritical("D");
    } else if (Input::GetKey(Qt::Key_X) && !Input::GetKey(Qt::Key_Z)) {
        LogUnhandled(std::make_exception_ptr(Error("X")));
    }
}

} // namespace movra::core
