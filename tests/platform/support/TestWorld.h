#pragma once

#include "platform/runtime/SceneManager.h"
#include "platform/world/World.h"

namespace movra::test {

/// A world without a window, with all that it needs.
struct TestWorld
{
    Context services;
    SceneManager scenes{services};
    World world{scenes};
};

} // namespace movra::test
