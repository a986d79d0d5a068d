#pragma once

#include "platform/world/Mesh.h"

#include <vector>

class QQuickItem;

namespace movra {
class BoxCollider;
class Camera;
class Node;
} // namespace movra

/// Fits an interface item over the place that 3D objects take on screen. With nothing to cover, it stays as it was.
namespace movra::exercises::WorldObjectToUi {

/// In window pixels from the bottom left.
struct ExtremePoints
{
    double LowestX = 0;
    double HighestX = 0;
    double LowestY = 0;
    double HighestY = 0;
};

using PlacedMeshes = std::vector<std::pair<Node*, MeshPtr>>;

/// Those of the nodes that carry a mesh themselves.
PlacedMeshes GetAllTransformsWithMeshes(const std::vector<Node*>& nodes);

void DrawUiOverMeshes(const PlacedMeshes& meshes, QQuickItem& rect);
void DrawUiOverMeshes(const std::vector<Node*>& nodes, QQuickItem& rect);

void DrawUiOverCollider(BoxCollider& collider, QQuickItem& rect);
/// Over the box colliders of `root` and of all below it.
void DrawUiOverCollider(Node& root, QQuickItem& rect);
void DrawUiOverCollider(const std::vector<BoxCollider*>& colliders, QQuickItem& rect);

/// The corners of a box in a node's space, as world points.
std::array<Vec3, 8> Get3DSides(const Node& node, const Bounds& bounds);
std::vector<Vec2> ConvertSidesTo2D(const Camera& camera, const std::vector<Vec3>& worldPoints);
/// Of at least one point.
ExtremePoints GetExtremePoints(const std::vector<Vec2>& screenPoints);
void DrawUi(QQuickItem& rect, const ExtremePoints& points);

} // namespace movra::exercises::WorldObjectToUi
