#pragma once

#include "platform/runtime/SceneManager.h"
#include "platform/world/World.h"

#include <gtest/gtest.h>

namespace movra::test {

/// A world without a window, with all that it needs.
struct TestWorld
{
    Context services;
    SceneManager scenes{services};
    World world{scenes};
};

/// For `EXPECT_TRUE(Near(actual, expected))`.
inline testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, double tolerance = 1e-6)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace movra::test
