#pragma once

#include "platform/runtime/Task.h"
#include "platform/system/IDevice.h"

#include <vector>

namespace movra {
class Node;
}

namespace movra::scene::MeshColliderGenerator {

/// Gives each node a mesh collider: of its own mesh, or of all meshes below it. Each such group takes a frame.
Task<> GenerateMeshColliders(std::vector<Node*> objects, PlatformKind platform, CancellationToken ct);

} // namespace movra::scene::MeshColliderGenerator
