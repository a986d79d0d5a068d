#pragma once

#include "platform/runtime/Cancellation.h"

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

class QObject;

namespace movra {

namespace detail {

template <class T> using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// What every coroutine frame of a `Task` keeps, whatever its result.
struct FrameState
{
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { state->Finish(); }
        void await_resume() const noexcept {}

        FrameState* state;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    /// Destroys the frame; one whose code is on the stack goes when it next waits.
    void Drop() noexcept;
    void Finish() noexcept;
    /// Waits for `list`, keeping the entry in `registration`.
    void Suspend(CallbackList& list, Registration& registration);

    std::coroutine_handle<> handle;
    CallbackList done;
    std::exception_ptr failure;
    bool isRunning = true;
    bool isDone = false;
    bool isDropped = false;
};

template <class T> struct FrameResult : FrameState
{
    void return_value(T result) { value.emplace(std::move(result)); }

    std::optional<T> value;
};

template <> struct FrameResult<void> : FrameState
{
    void return_void() {}
};

/// Suspends a task until a callback list runs.
class ListAwaiter
{
public:
    ListAwaiter(CallbackList& list, bool isReady) : _list(&list), _isReady(isReady) {}

    bool await_ready() const noexcept { return _isReady; }
    template <class Frame> void await_suspend(std::coroutine_handle<Frame> handle)
    {
        handle.promise().Suspend(*_list, _registration);
    }
    void await_resume() const noexcept {}

private:
    CallbackList* _list;
    Registration _registration;
    bool _isReady;
};

} // namespace detail

/// The part of a `Task` that does not depend on its result.
class TaskBase
{
public:
    TaskBase() = default;
    TaskBase(TaskBase&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    TaskBase& operator=(TaskBase&& other) noexcept;
    ~TaskBase() { Reset(); }

    /// Destroys the coroutine where it waits: its locals are destroyed and it never resumes.
    void Reset() noexcept;

    bool IsRunning() const { return _frame && !_frame->isDone; }
    bool IsDone() const { return _frame && _frame->isDone; }
    std::exception_ptr Failure() const { return _frame ? _frame->failure : nullptr; }
    void ThrowIfFailed() const;

    /// Runs `callback` when the task ends, or at once when it is not running.
    [[nodiscard]] Registration WhenDone(std::function<void()> callback) const;

    /// Awaits the end without taking the result or the failure.
    detail::ListAwaiter Ended() const;

protected:
    explicit TaskBase(detail::FrameState* frame) : _frame(frame) {}

    detail::FrameState* _frame = nullptr;
};

/// A coroutine on the main loop. It starts at once, runs to its first wait, and lives as long as this object: await it,
/// keep it, or give it to an owner with `Spawn`. Async.h has the things to wait for.
///
/// A coroutine takes its parameters by value (collaborators that outlive it aside), and a capturing lambda is never
/// one.
template <class T = void> class [[nodiscard]] Task : public TaskBase
{
public:
    struct promise_type : detail::FrameResult<T>
    {
        Task get_return_object()
        {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task() = default;

    /// The result of a task that is done, moved out; throws its failure.
    T Result()
    {
        ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return std::move(*static_cast<promise_type*>(_frame)->value);
    }

    auto operator co_await() { return Awaiter(*this); }

private:
    class Awaiter : public detail::ListAwaiter
    {
    public:
        explicit Awaiter(Task& task) : ListAwaiter(task.Ended()), _task(&task) {}

        T await_resume() { return _task->Result(); }

    private:
        Task* _task;
    };

    explicit Task(promise_type* frame) : TaskBase(frame) {}
};

/// Lets `task` run on for `owner`: it is destroyed with the owner, and a failure that escapes it is logged.
/// A class that is no QObject keeps one as its last member for this.
void Spawn(const QObject* owner, TaskBase task);

/// Destroys the tasks spawned for `owner`.
void StopTasks(const QObject* owner);

/// A result that callback code delivers and any number of tasks wait for. Copies share one state.
/// Waiters resume inside `Resolve` or `Reject`; only the first of these calls counts.
template <class T = void> class Promise
{
public:
    bool IsSettled() const { return _state->value || _state->failure; }

    void Resolve(detail::Stored<T> value = {}) const
    {
        if (IsSettled())
            return;
        _state->value.emplace(std::move(value));
        _state->settled.RunAll();
    }

    void Reject(std::exception_ptr failure) const
    {
        if (IsSettled())
            return;
        _state->failure = std::move(failure);
        _state->settled.RunAll();
    }

    /// Cancelling ends this wait only.
    Task<T> Wait(CancellationToken ct = {}) const { return WaitFor(_state, std::move(ct)); }

private:
    struct State
    {
        std::optional<detail::Stored<T>> value;
        std::exception_ptr failure;
        CallbackList settled;
    };

    static Task<T> WaitFor(std::shared_ptr<State> state, CancellationToken ct)
    {
        ct.ThrowIfCancelled();
        if (!state->value && !state->failure) {
            CallbackList wake;
            const auto resume = [&wake] { wake.RunAll(); };
            const Registration onSettled = state->settled.Add(resume);
            const Registration onCancelled = ct.Register(resume);
            co_await detail::ListAwaiter(wake, false);
            ct.ThrowIfCancelled();
        }
        if (state->failure)
            std::rethrow_exception(state->failure);
        if constexpr (std::is_void_v<T>)
            co_return;
        else if constexpr (std::is_copy_constructible_v<T>)
            co_return *state->value;
        else
            co_return std::move(*state->value);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace movra
