#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace movra::core {

/// Close interceptors, asked oldest first. An entry ends with its source.
class PreSceneClose
{
public:
    /// A source that is queued already keeps its place and gets the new callback.
    void Enqueue(const QObject* source, std::function<void()> callback);
    void Remove(const QObject* source);

    /// Where the queue stands, for `RemoveQueuedSince`.
    quint64 Mark() const { return _nextSerial; }
    /// Forgets the interceptors queued since the mark was taken, as those of a scene that is left before it shows.
    void RemoveQueuedSince(quint64 mark);

    bool DoesHavePreCloseEvents();

    /// Forgets the oldest entry, then runs its callback.
    void CallTopEvent();
    /// Forgets the oldest entry without running it.
    void PopLast();

    /// Notes where the user wants to go, then asks the oldest interceptor or goes there.
    void Leave(std::function<void()> destination);
    /// What an interceptor calls once the user has chosen to leave: asks the next one, or goes.
    void ContinueLeaving();

    /// Whether a way out that acts as it is let go (Escape, the close button) is held down. An interceptor that is
    /// about to let go waits for it, since the way out would otherwise find nobody to ask.
    bool IsExitHeld() const { return _isExitHeld; }
    void SetExitHeld(bool isHeld) { _isExitHeld = isHeld; }

private:
    struct Entry
    {
        QPointer<const QObject> source;
        std::function<void()> callback;
        quint64 serial = 0;
    };

    std::function<void()> TakeOldest();

    std::vector<Entry> _entries;
    std::function<void()> _destination;
    quint64 _nextSerial = 0;
    bool _isExitHeld = false;
};

} // namespace movra::core
