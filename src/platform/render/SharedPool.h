#pragma once

#include <map>
#include <memory>

namespace movra {

/// One T for each key, for as long as anyone uses it. The pool must outlive its users.
template <class Key, class T> class SharedPool
{
public:
    /// Constructs the T from the arguments when the key has none.
    template <class... Arguments> std::shared_ptr<T> Get(const Key& key, Arguments&&... arguments)
    {
        if (const auto found = _entries.find(key); found != _entries.end())
            return found->second.lock();
        std::shared_ptr<T> made(new T(std::forward<Arguments>(arguments)...), [this, key](T* unused) {
            _entries.erase(key);
            delete unused;
        });
        _entries[key] = made;
        return made;
    }

    template <class Visit> void ForEach(Visit visit) const
    {
        for (const auto& [key, entry] : _entries)
            visit(*entry.lock());
    }

private:
    std::map<Key, std::weak_ptr<T>> _entries;
};

} // namespace movra
