#pragma once

#include "platform/world/Bounds.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace movra {

class Mesh;
class TriangleTree;
using MeshPtr = std::shared_ptr<const Mesh>;

/// A run of indices that is drawn with one material.
struct SubMesh
{
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Triangles whose front is the side that cross(b - a, c - a) points to. A vertex list is empty or as long as
/// `positions`.
struct MeshData
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; ///< Triangles with missing or zero normals are shaded flat.
    std::vector<glm::vec2> uvs;
    std::vector<Rgba> colors;
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes; ///< Left empty, all indices form one.
    bool twoSided = false;          ///< Rays hit the backs of the triangles too.
};

/// One entry of Mesh::Combine.
struct MeshPiece
{
    static constexpr int Whole = -1;

    MeshPtr mesh;
    Mat4 transform{1};
    int subMesh = Whole;
};

/// Geometry that never changes, and so is shared in place of being copied.
class Mesh
{
public:
    enum class Pieces { KeptApart, Merged };

    static MeshPtr Create(MeshData data);
    static MeshPtr Box(const Vec3& size = Vec3(1));

    /// One mesh of all pieces with their transforms applied: a sub-mesh for each piece, or one for all.
    static MeshPtr Combine(const std::vector<MeshPiece>& pieces, Pieces mode = Pieces::KeptApart);

    explicit Mesh(MeshData data);
    ~Mesh();

    const MeshData& Data() const { return _data; }
    int VertexCount() const { return int(_data.positions.size()); }
    Vec3 Vertex(int index) const { return _data.positions[size_t(index)]; }
    int SubMeshCount() const { return int(_data.subMeshes.size()); }
    const Bounds& LocalBounds() const { return _bounds; }

    /// The search tree for rays, built on first use. Main loop only.
    const TriangleTree& Tree() const;

private:
    MeshData _data;
    Bounds _bounds;
    mutable std::unique_ptr<TriangleTree> _tree;
};

} // namespace movra
