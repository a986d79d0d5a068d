/*
 * Manages the life of coroutine frames: TaskBase owns a frame, and FrameState parks it on a
 * callback list, resumes it and destroys it. A frame may be destroyed only while suspended, so
 * dropping a running one just sets isDropped, which Suspend and Finish act on. Spawn hands a task
 * to its owner's work until it ends.
 */
#include "platform/runtime/Task.h"

#include "platform/runtime/Ownership.h"

namespace movra {

namespace detail {

void FrameState::Drop() noexcept
{
    if (isRunning)
        isDropped = true;
    else
        handle.destroy();
}

void FrameState::Finish() noexcept
{
    // Cleared first: a callback in the list may drop the task, which then destroys this frame at
    // once, so nothing may touch it after RunAll.
    isRunning = false;
    isDone = true;
    if (isDropped)
        handle.destroy();
    else
        done.RunAll();
}

void FrameState::Suspend(CallbackList& list, Registration& registration)
{
    isRunning = false;
    if (isDropped) {
        handle.destroy();
        return;
    }
    registration = list.Add([this] {
        isRunning = true;
        handle.resume();
    });
}

} // namespace detail

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept
{
    // The old frame goes last, when the new one is in place; moving a task onto itself changes
    // nothing.
    const TaskBase previous(std::exchange(_frame, std::exchange(other._frame, nullptr)));
    return *this;
}

void TaskBase::Reset() noexcept
{
    if (detail::FrameState* frame = std::exchange(_frame, nullptr))
        frame->Drop();
}

void TaskBase::ThrowIfFailed() const
{
    if (!_frame)
        throw OperationCancelled();
    if (_frame->failure)
        std::rethrow_exception(_frame->failure);
}

Registration TaskBase::WhenDone(std::function<void()> callback) const
{
    if (IsRunning())
        return _frame->done.Add(std::move(callback));
    callback();
    return {};
}

detail::ListAwaiter TaskBase::Ended() const
{
    if (!_frame)
        throw OperationCancelled();
    return {_frame->done, _frame->isDone};
}

namespace {

struct SpawnedTask : Work
{
    void Abandon() override
    {
        onDone.reset();
        task.Reset();
    }

    TaskBase task;
    Registration onDone;
};

void LogFailure(const TaskBase& task)
{
    if (task.Failure())
        LogUnhandled(task.Failure());
}

} // namespace

void Spawn(const QObject* owner, TaskBase task)
{
    if (!task.IsRunning()) {
        LogFailure(task);
        return;
    }
    auto spawned = std::make_shared<SpawnedTask>();
    spawned->task = std::move(task);
    // Held weakly, as the work owns this callback and would otherwise keep itself alive. The lock
    // keeps it whole while ReleaseWork drops it.
    spawned->onDone = spawned->task.WhenDone([owner, weak = std::weak_ptr(spawned)] {
        const auto self = weak.lock();
        LogFailure(self->task);
        ReleaseWork(owner, self.get());
    });
    AdoptWork(owner, std::move(spawned));
}

void StopTasks(const QObject* owner)
{
    // This walks a copy, which keeps each work alive between its release and Abandon.
    for (const auto& work : WorkOf(owner)) {
        if (dynamic_cast<SpawnedTask*>(work.get())) {
            ReleaseWork(owner, work.get());
            work->Abandon();
        }
    }
}

} // namespace movra
