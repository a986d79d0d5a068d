/*
 * Raises a different error from each entry point: the three invokable methods throw inside
 * `Guarded`, while `Tick` throws straight to its caller.
 */
#include "ui/developer/LogTester2.h"

#include "platform/input/Input.h"

namespace movra::ui {

void LogTester2::MoveTargetToOrigin()
{
    Guarded([this] {
        if (!_target)
            throw Error("The target of LogTester2 has not been assigned");
        _target->setPosition({});
    });
}

void LogTester2::ReadPastTheEnd()
{
    // `at` checks the index, so 1 throws `std::out_of_range`.
    Guarded([] { std::ignore = std::vector{0}.at(1); });
}

void LogTester2::Throw()
{
    Guarded([] { throw Error("XDXD"); });
}

void LogTester2::Tick()
{
    if (Input::GetKeyDown(Qt::Key_F2))
        throw Error("An empty list has no element equal to 12");
}

} // namespace movra::ui
