#pragma once

#include "platform/runtime/CallbackList.h"
#include "platform/runtime/Duration.h"
#include "platform/runtime/Error.h"

#include <memory>

namespace movra {

struct CancellationState;

/// Tells an operation that it is no longer wanted. A default-made token is never cancelled.
class CancellationToken
{
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const;

    /// Runs `callback` inside `Cancel`, or at once when that has happened already.
    [[nodiscard]] Registration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    std::shared_ptr<CancellationState> _state;
};

/// Cancels its tokens, synchronously: tasks that wait with one have unwound when `Cancel` returns.
/// Copies share one state, and destroying a source cancels nothing.
class CancellationSource
{
public:
    CancellationSource();

    /// A source that is also cancelled with either token.
    static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second = {});

    CancellationToken Token() const;
    bool IsCancelled() const { return Token().IsCancelled(); }
    void Cancel();

    /// Cancels after a length of real time.
    void CancelAfter(Duration limit);

    /// Cancels the running operation and gives the token for the next one.
    CancellationToken Renew();

private:
    std::shared_ptr<CancellationState> _state;
};

} // namespace movra
