/*
 * Steps the frame loop by hand and delivers Qt's events between its frames. Frames and Advance
 * push the clocks on without waiting, while RunUntil holds each frame back to real time and looks
 * at its condition again as events come in.
 */
#include "tests/platform/support/Time.h"

#include "platform/runtime/FrameLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace movra::test {

namespace {

void DeliverEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    QCoreApplication::processEvents(flags);
    // When no event loop runs, processEvents leaves deferred deletes in the queue, so objects
    // given to deleteLater would live on without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void Frames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        DeliverEvents();
        FrameLoop::Instance().Step(FRAME);
    }
}

void Advance(Duration time)
{
    // Drawing happens among Qt's events and costs far more than a frame of ours, so it gets a fair share of the time
    // only.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    DeliverEvents();
    // The last step takes what is left: 0.04 s runs as two full frames and one of 0.0067 s. The
    // 1e-9 keeps a rounding rest from becoming a frame.
    for (double left = time.seconds; left > 1e-9; left -= FRAME) {
        if (sinceEvents.elapsed() > 50) {
            DeliverEvents();
            sinceEvents.start();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        FrameLoop::Instance().Step(std::min(left, FRAME));
    }
    DeliverEvents();
}

bool RunUntil(const std::function<bool()>& condition, Duration limit)
{
    QTimer pace;
    pace.setSingleShot(true);
    pace.setTimerType(Qt::PreciseTimer);
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited > limit.seconds)
            return false;
        FrameLoop::Instance().Step(FRAME);
        // 17 ms is just over the 16.67 ms of a frame, and the timer's end also wakes the wait for
        // events.
        for (pace.start(17); pace.isActive() && !condition();)
            DeliverEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace movra::test
