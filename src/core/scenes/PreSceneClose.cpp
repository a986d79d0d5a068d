/*
 * Holds up the way out of a scene while queued callbacks have something to settle, running them
 * one at a time. Leave stores the destination, and ContinueLeaving then runs the oldest callback
 * or, once the queue is empty, the destination itself. After a callback has run, the destination
 * waits until ContinueLeaving is called again.
 */
#include "core/scenes/PreSceneClose.h"

namespace movra::core {

void PreSceneClose::Enqueue(const QObject* source, std::function<void()> callback)
{
    for (Entry& entry : _entries) {
        if (entry.source == source) {
            entry.callback = std::move(callback);
            return;
        }
    }
    _entries.push_back({source, std::move(callback), _nextSerial++});
}

void PreSceneClose::RemoveQueuedSince(quint64 mark)
{
    std::erase_if(_entries, [mark](const Entry& entry) { return entry.serial >= mark; });
}

void PreSceneClose::Remove(const QObject* source)
{
    std::erase_if(_entries, [source](const Entry& entry) { return entry.source == source; });
}

bool PreSceneClose::DoesHavePreCloseEvents()
{
    // A destroyed source leaves a null QPointer, so removing null drops dead entries before the
    // queue is tested.
    Remove(nullptr);
    return !_entries.empty();
}

void PreSceneClose::CallTopEvent()
{
    if (const auto callback = TakeOldest())
        callback();
}

void PreSceneClose::PopLast()
{
    TakeOldest();
}

void PreSceneClose::Leave(std::function<void()> destination)
{
    _destination = std::move(destination);
    ContinueLeaving();
}

void PreSceneClose::ContinueLeaving()
{
    // The destination is emptied before it runs, so a further call cannot run it twice.
    if (DoesHavePreCloseEvents())
        CallTopEvent();
    else if (const auto go = std::exchange(_destination, nullptr))
        go();
}

std::function<void()> PreSceneClose::TakeOldest()
{
    if (!DoesHavePreCloseEvents())
        return {};
    auto callback = std::move(_entries.front().callback);
    _entries.erase(_entries.begin());
    return callback;
}

} // namespace movra::core
