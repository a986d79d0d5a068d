/*
 * Checks coroutine tasks, their cancellation and the tweens built for them. A test starts some
 * waits, moves time on with Advance or Frames, then asks for results or for the marks that the
 * coroutines left. The rule behind many of the tests is that a spawned task lives no longer than
 * its owner, and that a task that is dropped gives back what it holds.
 */
#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"
#include "platform/runtime/Tween.h"
#include "tests/platform/support/Time.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::ElementsAre;

// The token is taken by value, so the coroutine's frame keeps its own copy over the wait.
Task<int> ValueAfter(double seconds, int value, CancellationToken ct = {})
{
    co_await Delay(seconds, ct);
    co_return value;
}

Task<> FailAfter(double seconds)
{
    co_await Delay(seconds);
    throw Error("broken");
}

struct Trace
{
    bool hasResumed = false;
    bool hasUnwound = false;
};

// The guard runs however the frame ends, but hasResumed is set just when the wait gave control
// back. Unwound without resumed therefore means that the task was ended at its wait, or that the
// wait threw. The trace must outlive the task, which holds a bare pointer to it.
template <class T> Task<> Traced(Task<T> wait, Trace* trace)
{
    const auto unwound = qScopeGuard([trace] { trace->hasUnwound = true; });
    co_await wait;
    trace->hasResumed = true;
}

TEST(Task, AnOwnersDeathEndsEveryKindOfWait)
{
    QObject sender;
    const Promise<int> promise;
    Semaphore gate;
    // The test holds the slot itself, so that the last of the ten tasks has to queue for it.
    auto slot = Await(gate.Acquire());
    std::array<Trace, 10> traces;
    auto owner = std::make_unique<QObject>();

    Spawn(owner.get(), Traced(Delay(0.1), &traces[0]));
    Spawn(owner.get(), Traced(NextFrame(), &traces[1]));
    Spawn(owner.get(), Traced(EndOfFrame(), &traces[2]));
    Spawn(owner.get(), Traced(NextSignal(&sender, &QObject::objectNameChanged), &traces[3]));
    Spawn(owner.get(), Traced(RunOnWorker([] { return QString("done"); }), &traces[4]));
    Spawn(owner.get(), Traced(WhenAll(ValueAfter(0.1, 1), Delay(0.2)), &traces[5]));
    Spawn(owner.get(), Traced(WhenAny(ValueAfter(0.1, 1), Delay(0.2)), &traces[6]));
    Spawn(owner.get(), Traced(promise.Wait(), &traces[7]));
    Spawn(owner.get(), Traced(Tween::Run(&sender, 0.1, [](double) {}).Finished(), &traces[8]));
    Spawn(owner.get(), Traced(gate.Acquire(), &traces[9]));
    owner.reset();

    // From here on each thing waited for does happen. A wait that had outlived the owner would
    // resume and set hasResumed.
    sender.setObjectName("changed");
    promise.Resolve(1);
    slot.reset();
    WaitForWorkers();
    Advance(1s);
    for (const Trace& trace : traces)
        EXPECT_TRUE(trace.hasUnwound && !trace.hasResumed) << "wait " << &trace - traces.data();
    EXPECT_TRUE(gate.IsIdle());
}

Task<> DeleteOwnOwner(QObject* owner, int* steps)
{
    co_await NextFrame();
    // A running coroutine's frame cannot be destroyed, so the owner's death must take effect at
    // the next wait. The first count is reached and the second is not, which leaves steps at 1.
    delete owner;
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST(Task, OneThatDeletesItsOwnerRunsToItsNextWait)
{
    int steps = 0;
    Trace trace;
    auto* owner = new QObject;
    Spawn(owner, Traced(DeleteOwnOwner(owner, &steps), &trace));
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(trace.hasResumed);
}

TEST(Task, CancellationIsSynchronousAndFollowsLinksAndLimits)
{
    CancellationSource outer;
    // The linked source is a temporary that is gone after this line, yet its token must still
    // follow the outer one. Renew cancels the old token at once, before any frame runs, and gives
    // the source a fresh one for the limits below.
    Task<int> linked = ValueAfter(5, 1, CancellationSource::Linked(outer.Token()).Token());
    outer.Renew();
    ASSERT_TRUE(linked.IsDone());
    EXPECT_THROW(linked.Result(), OperationCancelled);

    outer.CancelAfter(1s);
    Task<int> limited = WithCancellation(ValueAfter(5, 1), outer.Token());
    Task<int> late = WithTimeout(ValueAfter(5, 1), 1s);
    Task<int> inTime = WithTimeout(ValueAfter(0.5, 7), 1s);
    Advance(0.9);
    EXPECT_TRUE(limited.IsRunning());
    Advance(0.1);
    EXPECT_THROW(limited.Result(), OperationCancelled);
    EXPECT_THROW(late.Result(), TimeoutError);
    EXPECT_EQ(inTime.Result(), 7);
}

TEST(Task, CombinatorsKeepOrderAndPassFailuresOn)
{
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(0.2, 1));
    tasks.push_back(ValueAfter(0.1, 2));
    auto all = WhenAll(std::move(tasks));
    auto slow = ValueAfter(0.6, 3);
    auto any = WhenAny(slow, Delay(0.1));
    // The failure comes at 0.1 s, but WhenAll lets the other task finish first: it still runs at
    // 0.3 s and throws by 0.6 s.
    auto failing = WhenAll(FailAfter(0.1), Delay(0.5));
    Advance(0.3);

    EXPECT_THAT(all.Result(), ElementsAre(1, 2));
    EXPECT_EQ(any.Result(), 1U);
    EXPECT_TRUE(failing.IsRunning());
    Advance(0.3);
    EXPECT_EQ(slow.Result(), 3);
    EXPECT_THROW(failing.Result(), Error);
    EXPECT_THROW(Await(RunOnWorker([] { throw Error("on the worker"); })), Error);
}

TEST(Task, AnEscapingFailureIsLoggedButACancellationIsNot)
{
    const QObject owner;
    CancellationSource source;
    Spawn(&owner, FailAfter(0.1));
    Spawn(&owner, Delay(1s, source.Token()));
    source.Cancel();
    Advance(0.2);
    EXPECT_THAT(LoggedMessages(), ElementsAre("Unhandled error: broken"));
}

Task<> PassThrough(Semaphore* gate, int id, std::vector<int>* order)
{
    const auto slot = co_await gate->Acquire();
    order->push_back(id);
    co_await Delay(0.1);
}

TEST(Task, ASemaphoreAdmitsInOrderAndSkipsTheDead)
{
    Semaphore gate;
    std::vector<int> order;
    std::vector<Task<>> tasks;
    for (int id = 0; id < 4; ++id)
        tasks.push_back(PassThrough(&gate, id, &order));
    // Each task runs up to its first wait as it is called, so 0 is already in the order and holds
    // the slot. Task 1 dies in the queue and is passed over. The end of task 0 frees the slot for
    // 2, and 4 queues up behind 3.
    tasks[1].Reset();
    tasks[0].Reset();
    tasks.push_back(PassThrough(&gate, 4, &order));
    Advance(1s);
    EXPECT_THAT(order, ElementsAre(0, 2, 3, 4));
}

TEST(Tween, EasesCompletesAndIsKilledInPlace)
{
    QObject owner;
    double value = 0;
    QStringList events;
    const auto start = [&] {
        return Tween::Between(&owner, 0.0, 8.0, 1s, [&](double v) { value = v; })
            .OnComplete([&] { events << "complete"; })
            .OnKill([&] { events << "kill"; });
    };

    CancellationSource source;
    auto finished = start().Finished(source.Token());
    Advance(0.5);
    source.Cancel();
    EXPECT_THAT(events, ElementsAre("kill"));
    EXPECT_THROW(finished.Result(), OperationCancelled);
    Advance(1s);
    // The default easing slows towards the end: halfway it has covered 1 - 0.5 * 0.5 = 0.75 of 8,
    // which is 6. The kill leaves the value there.
    EXPECT_NEAR(value, 6, 1e-6);

    start().Complete();
    EXPECT_EQ(value, 8);
    EXPECT_THAT(events, ElementsAre("kill", "complete", "kill"));
}

TEST(Tween, ASequencePlaysItsStepsInTurnAndEndsSilentlyWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    owner->setProperty("x", 0.0);
    owner->setProperty("y", 0.0);
    int calls = 0;
    auto finished = Tween::Sequence(owner.get())
                        .Append(Tween::Property(owner.get(), "x", 10, 1s))
                        .Join(Tween::Property(owner.get(), "y", 4, 0.5))
                        .AppendCallback([&] { ++calls; })
                        .AppendInterval(1s)
                        .Append(Tween::Property(owner.get(), "x", 20, 1s).SetEase(QEasingCurve::Linear))
                        .OnKill([&] { ++calls; })
                        .Finished();
    // The second x step starts at 2 s from the 10 that x has by then, not from the 0 it had when
    // the tween was made: 10 + 10 * 0.5 = 15.
    Advance(2.5);
    EXPECT_NEAR(owner->property("x").toDouble(), 15, 1e-6);
    EXPECT_EQ(owner->property("y").toDouble(), 4);

    owner.reset();
    Advance(1s);
    // The one call is the callback at 1 s. OnKill would have made it two, but it stays silent when
    // the owner dies.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(finished.Result());
}

} // namespace
} // namespace movra::test
