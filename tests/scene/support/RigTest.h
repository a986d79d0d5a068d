/*
 * Gives scene tests a model, a simulated user and a camera rig around the model. A test first adds
 * boxes, then calls LoadRig, and only after that may it use the manager, the handler or PixelOf.
 * The world, the model and the user's stage exist from construction on.
 */
#pragma once

#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/input/PointerRouter.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/loading/CameraLoader.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/User.h"

#include <gtest/gtest.h>

namespace movra::test {

/// A model in a camera rig, and a user at a window that draws nothing.
class RigTest : public testing::Test, protected TestWorld
{
protected:
    static constexpr QPoint CENTRE{640, 360};
    static constexpr QPoint BACKGROUND{100, 100};

    // The position is local to the parent, so a nested box moves with its parent; a null parent
    // means the model.
    Node* AddBox(const QString& name, const Vec3& position, double size = 1, Node* parent = nullptr)
    {
        Node* node = (parent ? parent : model)->CreateChild(name);
        node->SetLocalPosition(position);
        AddMesh(*node, Mesh::Box(Vec3(size)));
        return node;
    }

    /// Puts the model into a rig that looks at the origin from 5 units in front of it.
    void LoadRig()
    {
        manager = cameraLoader.LoadCamera(*model, false, {}, true)->GetComponent<scene::OrvelCameraManager>();
        handler = &manager->CameraManipulationsHandler();
        handler->Init(*model);
        handler->SetCameraState({0, 0, -5}, Vec3(0));
        Frames();
    }

    QPoint PixelOf(const Vec3& point) const
    {
        const Vec3 screen = manager->GetCamera().WorldToScreenPoint(point);
        // Screen points count y from the bottom and window positions from the top. With a height
        // of 720, a screen y of 700 becomes 20.
        return QPointF(screen.x, world.ScreenSize().y - screen.y).toPoint();
    }

    Stage stage;
    User user{stage};
    PointerRouter router{world};
    BundleSystem bundles;
    AssetLoader assets{bundles, world, scenes};
    scene::CameraLoader cameraLoader{world, router, bundles, assets};
    Node* model = world.CreateNode("Model");
    scene::OrvelCameraManager* manager = nullptr;
    scene::CameraManipulationsHandler* handler = nullptr;
};

} // namespace movra::test
