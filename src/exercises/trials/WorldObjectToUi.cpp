/*
 * Projects the box corners of meshes or colliders to the screen and fits an item to the rectangle
 * around them. Both kinds gather their corners in a Boxes, whose Cover then runs projection,
 * extremes and placement in turn. Nothing is kept between calls, so the item has to be fitted
 * again after the camera or an object moves.
 */
#include "exercises/trials/WorldObjectToUi.h"

#include "platform/stage/Stage.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"

#include <QQuickItem>

namespace movra::exercises::WorldObjectToUi {
namespace {

/// The corners of boxes, and the camera that looks at them.
struct Boxes
{
    void Add(const Node& node, const Bounds& bounds)
    {
        // The last node's camera serves all the corners, so the nodes of one call have to share a
        // world.
        camera = node.GetWorld().MainCamera();
        std::ranges::copy(Get3DSides(node, bounds), std::back_inserter(corners));
    }

    void Cover(QQuickItem& rect) const
    {
        // The camera is null when no box was added, so this check also keeps GetExtremePoints from
        // reading the front of an empty list.
        if (camera)
            DrawUi(rect, GetExtremePoints(ConvertSidesTo2D(*camera, corners)));
    }

    const Camera* camera = nullptr;
    std::vector<Vec3> corners;
};

} // namespace

PlacedMeshes GetAllTransformsWithMeshes(const std::vector<Node*>& nodes)
{
    PlacedMeshes meshes;
    for (Node* node : nodes) {
        // Nodes with no filter, or with a filter that has no mesh, are dropped here, because
        // DrawUiOverMeshes dereferences each mesh unchecked.
        if (const auto* filter = node->GetComponent<MeshFilter>(); filter && filter->GetMesh())
            meshes.emplace_back(node, filter->GetMesh());
    }
    return meshes;
}

void DrawUiOverMeshes(const PlacedMeshes& meshes, QQuickItem& rect)
{
    Boxes boxes;
    for (const auto& [node, mesh] : meshes)
        boxes.Add(*node, mesh->LocalBounds());
    boxes.Cover(rect);
}

void DrawUiOverMeshes(const std::vector<Node*>& nodes, QQuickItem& rect)
{
    DrawUiOverMeshes(GetAllTransformsWithMeshes(nodes), rect);
}

void DrawUiOverCollider(BoxCollider& collider, QQuickItem& rect)
{
    DrawUiOverCollider(std::vector{&collider}, rect);
}

void DrawUiOverCollider(Node& root, QQuickItem& rect)
{
    // Colliders on inactive nodes count too.
    DrawUiOverCollider(root.GetComponentsInChildren<BoxCollider>(Inactive::Include), rect);
}

void DrawUiOverCollider(const std::vector<BoxCollider*>& colliders, QQuickItem& rect)
{
    Boxes boxes;
    for (const BoxCollider* collider : colliders)
        boxes.Add(*collider->GetNode(), collider->LocalBounds());
    boxes.Cover(rect);
}

std::array<Vec3, 8> Get3DSides(const Node& node, const Bounds& bounds)
{
    // All eight corners are transformed, since after a rotation the box's own lowest and highest
    // corners need not be the extremes.
    auto corners = bounds.Corners();
    for (Vec3& corner : corners)
        corner = node.TransformPoint(corner);
    return corners;
}

std::vector<Vec2> ConvertSidesTo2D(const Camera& camera, const std::vector<Vec3>& worldPoints)
{
    std::vector<Vec2> screenPoints;
    screenPoints.reserve(worldPoints.size());
    for (const Vec3& point : worldPoints)
        screenPoints.emplace_back(camera.WorldToScreenPoint(point));
    return screenPoints;
}

ExtremePoints GetExtremePoints(const std::vector<Vec2>& screenPoints)
{
    // Starting from a real point keeps zero out of the result: x values of 300 and 500 give a
    // lowest x of 300.
    Vec2 lowest = screenPoints.front();
    Vec2 highest = lowest;
    for (const Vec2& point : screenPoints) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    return {.LowestX = lowest.x, .HighestX = highest.x, .LowestY = lowest.y, .HighestY = highest.y};
}

void DrawUi(QQuickItem& rect, const ExtremePoints& points)
{
    const Stage& stage = *Stage::Of(&rect);
    // An item is placed by its top left corner, and screen y grows upwards here, hence the lowest
    // x with the highest y.
    rect.setPosition(stage.FromScreen(rect.parentItem(), {points.LowestX, points.HighestY}));
    // Pixels become canvas units: x from 100 to 500 at a scale of 2 gives a width of 200.
    rect.setSize(QSizeF(points.HighestX - points.LowestX, points.HighestY - points.LowestY) / stage.CanvasScale());
}

} // namespace movra::exercises::WorldObjectToUi
