#pragma once

#include "platform/world/Mesh.h"

struct RTCDeviceTy;
struct RTCSceneTy;

namespace movra {

/// Finds the first triangle of one mesh on a ray.
class TriangleTree
{
public:
    explicit TriangleTree(const MeshData& mesh);

    /// In lengths of `direction`.
    std::optional<double> Intersect(const Vec3& origin, const Vec3& direction) const;

private:
    std::shared_ptr<RTCDeviceTy> _device;
    std::shared_ptr<RTCSceneTy> _scene;
};

} // namespace movra
