/*
 * Turns frame-loop callbacks, worker jobs and the ends of tasks into things a coroutine can await,
 * mostly through a promise that the awaited event settles. Frame and time waits share
 * `WaitForCallback`, while jobs run on a private pool and report back through the frame loop's
 * event queue. The semaphore's state is shared by its waiters and slots, so it may outlive the
 * `Semaphore` itself.
 */
#include "platform/runtime/Async.h"

#include "platform/runtime/FrameLoop.h"

#include <QThreadPool>

#include <list>

namespace movra {

namespace {

/// Waits for a one-time callback of the frame loop.
Task<> WaitForCallback(std::function<Registration(std::function<void()>)> subscribe, CancellationToken ct)
{
    const Promise<> promise;
    // Held across the wait: without it the callback would be unregistered and the promise never
    // resolved.
    const Registration registration = subscribe([promise] { promise.Resolve(); });
    co_await promise.Wait(ct);
}

Task<> DelayOn(Clock clock, Duration delay, CancellationToken ct)
{
    return WaitForCallback([=](auto callback) { return FrameLoop::Instance().After(delay, clock, callback); }, ct);
}

QThreadPool& Workers()
{
    // Not Qt's global pool: picture conversion inside a job waits on that one.
    static auto* const pool = [] {
        auto* const threads = new QThreadPool;
        // Two cores still give max(4, 2) = 4 threads; twelve give 12.
        threads->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        return threads;
    }();
    return *pool;
}

} // namespace

Task<> Delay(Duration delay, CancellationToken ct)
{
    return DelayOn(Clock::Scene, delay, std::move(ct));
}

Task<> DelayRealTime(Duration delay, CancellationToken ct)
{
    return DelayOn(Clock::Real, delay, std::move(ct));
}

Task<> NextFrame(CancellationToken ct)
{
    return WaitForCallback([](auto callback) { return FrameLoop::Instance().AtNextFrame(callback); }, std::move(ct));
}

Task<> EndOfFrame(CancellationToken ct)
{
    return WaitForCallback([](auto callback) { return FrameLoop::Instance().AtEndOfFrame(callback); }, std::move(ct));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken ct)
{
    ct.ThrowIfCancelled();
    // Tested before the first wait, so a condition that already holds costs no frame.
    while (!condition())
        co_await NextFrame(ct);
}

Task<> detail::RunJob(std::function<void()> job, CancellationToken ct)
{
    // Only here can cancelling keep the job from running; later it ends just the wait.
    ct.ThrowIfCancelled();
    const Promise<> promise;
    FrameLoop* const loop = &FrameLoop::Instance();
    Workers().start([job = std::move(job), promise, loop]() mutable {
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            // An exception must not leave a pool thread, so it is carried to the promise instead.
            failure = std::current_exception();
        }
        // The job travels back too, so that what it captured is destroyed on the main loop.
        auto deliver = [job = std::exchange(job, nullptr), promise, failure] {
            if (failure)
                promise.Reject(failure);
            else
                promise.Resolve();
        };
        // Queued to the loop's thread, so the promise is never settled on the worker.
        QMetaObject::invokeMethod(loop, std::move(deliver), Qt::QueuedConnection);
    });
    co_await promise.Wait(ct);
}

void WaitForWorkers()
{
    Workers().waitForDone();
}

Task<std::size_t> detail::FirstDone(std::vector<const TaskBase*> tasks, CancellationToken ct)
{
    const Promise<std::size_t> first;
    // Kept until the wait is over, as dropping one withdraws its callback. With no tasks nothing
    // resolves `first`, and only cancelling ends the wait.
    std::vector<Registration> registrations;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        registrations.push_back(tasks[i]->WhenDone([first, i] { first.Resolve(i); }));
    co_return co_await first.Wait(ct);
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (const Task<>& task : tasks)
        co_await task.Ended();
    // A second pass, so that a failure cannot cut the waiting short. If tasks 2 and 0 both failed,
    // task 0's failure is thrown, whichever came first.
    for (const Task<>& task : tasks)
        task.ThrowIfFailed();
}

struct Semaphore::State
{
    /// Gives free places to the longest waiting.
    void Admit()
    {
        // Relies on the resumed waiter lowering `free` inside the call; otherwise one place would
        // admit several. A waiter that gave up has left an expired entry, which is dropped without
        // using a place.
        while (free > 0 && !waiting.empty()) {
            const auto turn = waiting.front().lock();
            waiting.pop_front();
            if (turn)
                (*turn)();
        }
    }

    int places = 0;
    int free = 0;
    std::list<Registration::weak_type> waiting;
};

Semaphore::Semaphore(int places) : _state(std::make_shared<State>())
{
    _state->places = _state->free = places;
}

bool Semaphore::IsIdle() const
{
    return _state->free == _state->places && _state->waiting.empty();
}

Task<Semaphore::Slot> Semaphore::Enter(std::shared_ptr<State> state, CancellationToken ct)
{
    ct.ThrowIfCancelled();
    // A free place is not enough: between a slot's return and the queued `Admit`, others may still
    // be waiting, and a newcomer must not overtake them.
    if (state->free == 0 || !state->waiting.empty()) {
        const Promise<> admitted;
        const auto turn = std::make_shared<std::function<void()>>([admitted] { admitted.Resolve(); });
        state->waiting.push_back(turn);
        co_await admitted.Wait(ct);
    }
    --state->free;
    // A slot is often given back by a task that is being destroyed, so the next one resumes from the event loop.
    const auto giveBack = [state](void*) {
        ++state->free;
        if (!state->waiting.empty())
            QMetaObject::invokeMethod(
                &FrameLoop::Instance(), [state] { state->Admit(); }, Qt::QueuedConnection);
    };
    // The pointer owns nothing; the deleter gives the place back when the last copy of the slot
    // goes.
    co_return Slot(state.get(), giveBack);
}

} // namespace movra
