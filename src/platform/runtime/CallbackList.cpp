/*
 * Holds callbacks weakly, so dropping a registration withdraws its callback.
 */
#include "platform/runtime/CallbackList.h"

#include "platform/runtime/Error.h"

namespace movra {

Registration CallbackList::Add(std::function<void()> callback)
{
    if (_callbacks.size() >= _pruneAt) {
        _callbacks.remove_if([](const auto& entry) { return entry.expired(); });
        // With 20 survivors the next sweep waits for 56 entries.
        _pruneAt = 2 * _callbacks.size() + 16;
    }
    auto registration = std::make_shared<std::function<void()>>(std::move(callback));
    _callbacks.push_back(registration);
    return registration;
}

void CallbackList::RunAll()
{
    // Emptied first: callbacks added meanwhile wait for the next run, and the walk outlives the
    // list.
    for (const auto& entry : std::exchange(_callbacks, {})) {
        if (const Registration callback = entry.lock())
            Guarded(*callback);
    }
}

} // namespace movra
