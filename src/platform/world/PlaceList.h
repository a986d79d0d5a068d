#pragma once

#include <cstddef>
#include <vector>

namespace movra {

/// Takes `item` out of `list`, in which each item keeps its index in its member `place` (-1 while it is not listed), by
/// moving the last item into its place.
template <typename T> void RemoveFromPlaceList(std::vector<T*>& list, T& item, int T::*place)
{
    const int at = item.*place;
    if (at < 0)
        return;
    list.back()->*place = at;
    list[size_t(at)] = list.back();
    list.pop_back();
    item.*place = -1;
}

} // namespace movra
