#pragma once

#include "platform/runtime/Task.h"
#include "tests/platform/support/TestEnvironment.h"

#include <functional>

// Tests drive the frame loop by hand. Qt's events are delivered before every frame.

namespace movra::test {

inline constexpr double FRAME = 1.0 / 60;

void Frames(int count = 1);

/// Lets `time` pass on both clocks as fast as the machine can, in frames of 1/60 s.
void Advance(Duration time);

/// Runs frames until `condition` holds, for what really takes time: workers, sockets, other processes. The clocks never
/// run ahead of the wall clock, so a slow machine trips no time limit. False after `limit` on the clocks.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 60s);

/// Runs a task to its end and gives its result, or throws its failure.
template <class T> T Await(Task<T> task, Duration limit = 60s)
{
    if (!RunUntil([&] { return task.IsDone(); }, limit))
        throw std::logic_error("The task did not end");
    return task.Result();
}

} // namespace movra::test
