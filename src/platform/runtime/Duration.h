#pragma once

#include <chrono>

namespace movra {

using namespace std::chrono_literals;

/// A length of time, given as a std::chrono duration or as a number of seconds.
struct Duration
{
    constexpr Duration(double value = 0) : seconds(value) {}

    template <class Rep, class Period>
    constexpr Duration(std::chrono::duration<Rep, Period> value) : seconds(std::chrono::duration<double>(value).count())
    {}

    double seconds;
};

/// Scene time skips the bulk of a stall, so that animations do not jump; real time does not.
enum class Clock { Scene, Real };

} // namespace movra
