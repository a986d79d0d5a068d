#pragma once

#include <functional>
#include <list>
#include <memory>

namespace movra {

/// Keeps a callback registered for as long as it lives.
using Registration = std::shared_ptr<std::function<void()>>;

/// Callbacks that each run at most once, oldest first. A callback may add and drop others, or destroy the list.
class CallbackList
{
public:
    [[nodiscard]] Registration Add(std::function<void()> callback);
    void RunAll();

private:
    std::list<Registration::weak_type> _callbacks;
    std::size_t _pruneAt = 16;
};

} // namespace movra
