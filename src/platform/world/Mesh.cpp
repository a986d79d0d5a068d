/*
 * Builds immutable triangle meshes from raw data, as a box, or by baking several placed pieces
 * into one. Each way ends in the constructor, which supplies a missing sub-mesh and measures the
 * bounds. Combine works on a plain MeshData, piece by piece, and turns it into a mesh only at the
 * end.
 */
#include "platform/world/Mesh.h"

#include "platform/world/TriangleTree.h"

#include <glm/matrix.hpp>

namespace movra {

namespace {

/// Keeps a vertex list as long as the positions once any piece brings that list.
template <class T>
void AppendList(std::vector<T>& all, size_t verticesBefore, const std::vector<T>& added, size_t addedVertices, T filler)
{
    if (all.empty() && added.empty())
        return;
    // Earlier pieces without this list get fillers first. Four vertices without colours followed
    // by three with them give four white entries, then the three.
    all.resize(verticesBefore, filler);
    all.insert(all.end(), added.begin(), added.end());
    all.resize(verticesBefore + addedVertices, filler);
}

void AppendVertices(MeshData& all, const MeshData& piece, const Mat4& transform)
{
    const size_t before = all.positions.size();
    const size_t count = piece.positions.size();
    for (const glm::vec3& position : piece.positions)
        all.positions.emplace_back(TransformPoint(transform, position));
    AppendList(all.normals, before, piece.normals, count, glm::vec3(0));
    AppendList(all.uvs, before, piece.uvs, count, glm::vec2(0));
    AppendList(all.colors, before, piece.colors, count, Rgba(1));

    // Normals need the inverse transpose to stay perpendicular under uneven scale: scaling x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising. A transform scaled to nothing yields
    // zero normals, which must not be normalised.
    const Mat4 normalMatrix = glm::transpose(InverseAffine(transform));
    for (size_t i = before; i < all.normals.size(); ++i) {
        const Vec3 normal = TransformVector(normalMatrix, all.normals[i]);
        all.normals[i] = normal == Vec3(0) ? normal : glm::normalize(normal);
    }
}

void AppendPiece(MeshData& all, const MeshPiece& piece)
{
    const MeshData& source = piece.mesh->Data();
    // An index that names no sub-mesh makes at() throw.
    const SubMesh range = piece.subMesh == MeshPiece::Whole ? SubMesh{0, uint32_t(source.indices.size())}
                                                            : source.subMeshes.at(size_t(piece.subMesh));
    const auto base = uint32_t(all.positions.size());
    AppendVertices(all, source, piece.transform);

    all.subMeshes.push_back({uint32_t(all.indices.size()), range.indexCount});
    // A mirroring transform reverses the winding, so two corners of each triangle are swapped to
    // keep its front outside.
    const bool mirrored = glm::determinant(piece.transform) < 0;
    for (size_t i = range.firstIndex; i < range.firstIndex + range.indexCount; i += 3) {
        all.indices.push_back(base + source.indices[i]);
        all.indices.push_back(base + source.indices[i + (mirrored ? 2 : 1)]);
        all.indices.push_back(base + source.indices[i + (mirrored ? 1 : 2)]);
    }
    all.twoSided |= source.twoSided;
}

} // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data))
{
    if (_data.subMeshes.empty() && !_data.indices.empty())
        _data.subMeshes.push_back({0, uint32_t(_data.indices.size())});
    if (!_data.positions.empty())
        _bounds = {_data.positions.front(), _data.positions.front()};
    for (const glm::vec3& position : _data.positions)
        _bounds.Encapsulate(position);
}

// Defined here because the unique_ptr needs the complete TriangleTree, which the header only
// declares.
Mesh::~Mesh() = default;

MeshPtr Mesh::Create(MeshData data)
{
    return std::make_shared<const Mesh>(std::move(data));
}

MeshPtr Mesh::Box(const Vec3& size)
{
    MeshData box;
    // Each face has its own four corners, as normals and uvs differ between faces. Seen from
    // outside, uv (0, 0) is the top left corner of a side face, and cross(across, down) equals the
    // normal, so the triangles face outwards.
    for (const Vec3& normal : {AxisRight, -AxisRight, AxisUp, -AxisUp, AxisForward, -AxisForward}) {
        const Vec3 down = normal.y == 0 ? -AxisUp : -AxisForward;
        const Vec3 across = glm::cross(down, normal);
        for (const uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U})
            box.indices.push_back(uint32_t(box.positions.size()) + corner);
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            box.positions.emplace_back((normal / 2.0 + across * (uv.x - 0.5) + down * (uv.y - 0.5)) * size);
            box.normals.emplace_back(normal);
            box.uvs.emplace_back(uv);
        }
    }
    return Create(std::move(box));
}

MeshPtr Mesh::Combine(const std::vector<MeshPiece>& pieces, Pieces mode)
{
    MeshData all;
    for (const MeshPiece& piece : pieces) {
        // Pieces without a mesh add no sub-mesh, so later sub-mesh numbers move down.
        if (piece.mesh)
            AppendPiece(all, piece);
    }
    // With the list empty, the constructor makes one sub-mesh of all indices.
    if (mode == Pieces::Merged)
        all.subMeshes.clear();
    return Create(std::move(all));
}

const TriangleTree& Mesh::Tree() const
{
    // The data never changes, so a built tree stays valid. No lock guards this step.
    if (!_tree)
        _tree = std::make_unique<TriangleTree>(_data);
    return *_tree;
}

} // namespace movra
