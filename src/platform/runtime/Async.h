#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

#include <vector>

// The things a task can wait for. Each wait that takes a token ends with `OperationCancelled` when it is cancelled.

namespace movra {

Task<> Delay(Duration delay, CancellationToken ct = {});
Task<> DelayRealTime(Duration delay, CancellationToken ct = {});
Task<> NextFrame(CancellationToken ct = {});
Task<> EndOfFrame(CancellationToken ct = {});

/// Tests `condition` now and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken ct = {});

namespace detail {

Task<> RunJob(std::function<void()> job, CancellationToken ct);
Task<std::size_t> FirstDone(std::vector<const TaskBase*> tasks, CancellationToken ct = {});

template <class... Tasks> Task<std::size_t> AnyOf(Tasks... tasks)
{
    std::vector<const TaskBase*> all;
    (all.push_back(&tasks), ...);
    const std::size_t first = co_await FirstDone(all);
    all[first]->ThrowIfFailed();
    co_return first;
}

template <class... Tasks> Task<> AllOf(Tasks... tasks)
{
    std::vector<const TaskBase*> all;
    (all.push_back(&tasks), ...);
    for (const TaskBase* task : all)
        co_await task->Ended();
    (tasks.ThrowIfFailed(), ...);
}

} // namespace detail

/// The next emission of a signal, giving its first argument if it has any. Cancelled when the sender dies first.
template <class Sender, class Base, class... Args>
auto NextSignal(const Sender* sender, void (Base::*signal)(Args...), CancellationToken ct = {}) -> Task<std::decay_t<
    std::conditional_t<sizeof...(Args) == 0, void, std::tuple_element_t<0, std::tuple<Args..., std::monostate>>>>>
{
    using First = std::decay_t<std::tuple_element_t<0, std::tuple<Args..., std::monostate>>>;
    const Promise<std::conditional_t<sizeof...(Args) == 0, void, First>> promise;
    const QObject listener;
    QObject::connect(sender, signal, &listener, [promise](Args... arguments) {
        Promise(promise).Resolve(std::get<0>(std::tuple(arguments..., std::monostate())));
    });
    // Queued, so that the waiter does not run while the sender and its surroundings are half destroyed.
    const auto abort = [promise] { Promise(promise).Reject(std::make_exception_ptr(OperationCancelled())); };
    QObject::connect(sender, &QObject::destroyed, &listener, abort, Qt::QueuedConnection);
    co_return co_await promise.Wait(ct);
}

/// Runs `job` on a worker thread and gives its result or failure. The job runs to its end even when the task is gone,
/// so it captures by value only.
template <class Job> Task<std::invoke_result_t<Job&>> RunOnWorker(Job job, CancellationToken ct = {})
{
    using Result = std::invoke_result_t<Job&>;
    const auto result = std::make_shared<std::optional<detail::Stored<Result>>>();
    std::function<void()> run = [result, shared = std::make_shared<Job>(std::move(job))] {
        if constexpr (std::is_void_v<Result>)
            (*shared)();
        else
            result->emplace((*shared)());
    };
    co_await detail::RunJob(std::move(run), ct);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(**result);
}

/// Blocks until no worker job is left; for the end of the process.
void WaitForWorkers();

/// Waits for every task, then throws the first failure. Tasks passed by name keep their results.
template <class... Tasks>
requires(std::derived_from<std::decay_t<Tasks>, TaskBase>&&...) Task<> WhenAll(Tasks&&... tasks)
{
    return detail::AllOf<Tasks...>(std::forward<Tasks>(tasks)...);
}

Task<> WhenAll(std::vector<Task<>> tasks);

/// Waits for every task, then gives the results in order or throws the first failure.
template <class T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    for (const Task<T>& task : tasks)
        co_await task.Ended();
    std::vector<T> results;
    for (Task<T>& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

/// The position of the task that ends first; throws its failure. Tasks passed by name run on, temporaries are
/// destroyed.
template <class... Tasks> Task<std::size_t> WhenAny(Tasks&&... tasks)
{
    return detail::AnyOf<Tasks...>(std::forward<Tasks>(tasks)...);
}

/// Destroys `task` and throws `TimeoutError` when it has not ended within `limit` of real time.
template <class T> Task<T> WithTimeout(Task<T> task, Duration limit)
{
    const std::size_t first = co_await WhenAny(task, DelayRealTime(limit));
    if (first != 0) {
        task.Reset();
        throw TimeoutError();
    }
    co_return task.Result();
}

/// Destroys `task` and throws `OperationCancelled` as soon as `ct` is cancelled.
template <class T> Task<T> WithCancellation(Task<T> task, CancellationToken ct)
{
    Task<T> owned = std::move(task);
    const std::vector<const TaskBase*> only(1, &owned);
    co_await detail::FirstDone(only, ct);
    co_return owned.Result();
}

/// Lets a limited number of tasks through at a time, in the order in which they asked.
class Semaphore
{
public:
    /// Holds a place until it is destroyed.
    using Slot = std::shared_ptr<void>;

    explicit Semaphore(int places = 1);

    Task<Slot> Acquire(CancellationToken ct = {}) { return Enter(_state, std::move(ct)); }
    bool IsIdle() const;

private:
    struct State;
    static Task<Slot> Enter(std::shared_ptr<State> state, CancellationToken ct);

    std::shared_ptr<State> _state;
};

} // namespace movra
