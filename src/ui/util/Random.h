#pragma once

#include "platform/runtime/Error.h"

#include <QString>

#include <algorithm>
#include <random>
#include <vector>

namespace movra::ui {

/// The one generator behind every shuffle, seeded once.
std::mt19937& RandomGenerator();

namespace Extensions {

/// A copy of `list` in random order.
template <class List> List Shuffle(List list)
{
    std::shuffle(list.begin(), list.end(), RandomGenerator());
    return list;
}

/// One element; throws when there is none.
template <class List> typename List::value_type GetRandom(const List& list)
{
    if (list.empty())
        throw Error("Cannot pick an element of an empty list");
    return list[std::uniform_int_distribution<decltype(list.size())>(0, list.size() - 1)(RandomGenerator())];
}

/// Up to `amount` elements from distinct positions, in random order.
template <class List> List GetRandom(const List& list, int amount)
{
    List picked = Shuffle(list);
    picked.erase(picked.begin() + std::clamp(amount, 0, int(picked.size())), picked.end());
    return picked;
}

} // namespace Extensions

} // namespace movra::ui
