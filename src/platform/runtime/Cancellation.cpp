/*
 * Puts one shared state behind a source and its tokens; cancelling sets its flag and runs the
 * registered callbacks. Linked tokens and time limits go through `CancelAction`, which holds the
 * state weakly, so neither keeps an abandoned source alive.
 */
#include "platform/runtime/Cancellation.h"

#include "platform/runtime/FrameLoop.h"

#include <atomic>
#include <vector>

namespace movra {

struct CancellationState
{
    // Atomic, so that a worker job may poll its token.
    std::atomic<bool> isCancelled = false;
    CallbackList callbacks;
    std::vector<std::pair<CancellationToken, Registration>> links;
    Registration timeLimit;
};

namespace {

std::function<void()> CancelAction(const std::shared_ptr<CancellationState>& state)
{
    return [weak = std::weak_ptr(state)] {
        const auto locked = weak.lock();
        // The exchange lets only the first cancel run the callbacks, and one registered from
        // inside them runs at once.
        if (locked && !locked->isCancelled.exchange(true))
            locked->callbacks.RunAll();
    };
}

} // namespace

bool CancellationToken::IsCancelled() const
{
    return _state && _state->isCancelled;
}

void CancellationToken::ThrowIfCancelled() const
{
    if (IsCancelled())
        throw OperationCancelled();
}

Registration CancellationToken::Register(std::function<void()> callback) const
{
    if (IsCancelled()) {
        callback();
        return {};
    }
    return _state ? _state->callbacks.Add(std::move(callback)) : Registration();
}

CancellationSource::CancellationSource() : _state(std::make_shared<CancellationState>()) {}

CancellationSource CancellationSource::Linked(const CancellationToken& first, const CancellationToken& second)
{
    CancellationSource source;
    // A token that is cancelled already runs the action during `Register`, so the new source
    // starts out cancelled.
    for (const CancellationToken& token : {first, second})
        source._state->links.emplace_back(token, token.Register(CancelAction(source._state)));
    return source;
}

CancellationToken CancellationSource::Token() const
{
    CancellationToken token;
    token._state = _state;
    return token;
}

void CancellationSource::Cancel()
{
    CancelAction(_state)();
}

void CancellationSource::CancelAfter(Duration limit)
{
    // Replaces the earlier registration, so a new limit supersedes the old one.
    _state->timeLimit = FrameLoop::Instance().After(limit, Clock::Real, CancelAction(_state));
}

CancellationToken CancellationSource::Renew()
{
    // The new state is in place before the old one is cancelled, since a callback may use or even
    // destroy this source.
    CancellationSource previous = std::exchange(*this, CancellationSource());
    const CancellationToken token = Token();
    previous.Cancel();
    return token;
}

} // namespace movra
