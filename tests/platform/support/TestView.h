#pragma once

#include "platform/render/WorldView.h"
#include "platform/stage/Stage.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "tests/platform/support/FakeSystem.h"
#include "tests/platform/support/TestWorld.h"

namespace movra::test {

/// A world on a stage, seen by a camera at the origin.
struct TestView : TestWorld
{
    /// Looks at a model from the front, a little from above and from the left.
    void Frame(Node& model) const
    {
        const Bounds bounds = EncapsulateBounds(model);
        Node* eye = camera->GetNode();
        eye->SetRotation(FromEuler({20, 30, 0}));
        eye->SetPosition(bounds.Center() - eye->Forward() * glm::length(bounds.Extents()) * 1.4);
    }

    Stage stage;
    FakeDisplay display;
    WorldView view{world, stage, display};
    Camera* camera = world.CreateNode("Camera")->AddComponent<Camera>();
};

} // namespace movra::test
