/*
 * Builds Qt geometry from a world mesh, mirrored in z. Show lets Buffers lay out the bytes, then
 * declares attributes with the offsets and stride of that same layout. Vertices with normals are
 * shared between triangles; a triangle that lacks one gets three vertices of its own with a flat
 * normal.
 */
#include "platform/render/MeshGeometry.h"

#include "platform/render/DrawSpace.h"

namespace movra {

namespace {

template <class T> void AppendRaw(QByteArray& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

/// Interleaved vertices and their indices, mirrored for drawing.
class Buffers
{
public:
    // Normals, where given, must match the positions in number: vertices are copied in order, so
    // the mesh's indices stay valid. Without normals AddTriangle makes every vertex, and a quad of
    // 4 positions and 2 triangles ends up with 6.
    explicit Buffers(const MeshData& mesh) : _mesh(mesh)
    {
        indices.reserve(qsizetype(mesh.indices.size()) * qsizetype(sizeof(uint32_t)));
        if (!mesh.normals.empty())
            vertices.reserve(qsizetype(mesh.positions.size()) * Stride());
        for (size_t vertex = 0; vertex < mesh.normals.size(); ++vertex)
            AddVertex(vertex, mesh.normals[vertex]);
        // Mirroring z turns a triangle inside out, so two of its corners change places.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            AddTriangle({mesh.indices[i], mesh.indices[i + 2], mesh.indices[i + 1]});
    }

    static constexpr int NORMAL_OFFSET = sizeof(glm::vec3);
    static constexpr int UV_OFFSET = 2 * sizeof(glm::vec3);
    // Colours start at byte 32 after uvs, or at 24 without them.
    int ColorOffset() const { return UV_OFFSET + (_mesh.uvs.empty() ? 0 : int(sizeof(glm::vec2))); }
    int Stride() const { return ColorOffset() + (_mesh.colors.empty() ? 0 : int(sizeof(Rgba))); }

    QByteArray vertices;
    QByteArray indices;

private:
    // Gives the new vertex's index. The order of the appends must match the offsets above.
    uint32_t AddVertex(size_t vertex, const glm::vec3& normal)
    {
        AppendRaw(vertices, std::array{ToDrawSpace(_mesh.positions[vertex]), ToDrawSpace(normal)});
        if (!_mesh.uvs.empty())
            AppendRaw(vertices, _mesh.uvs[vertex]);
        if (!_mesh.colors.empty())
            AppendRaw(vertices, _mesh.colors[vertex]);
        return _vertexCount++;
    }

    void AddTriangle(std::array<uint32_t, 3> corners)
    {
        const auto lacksNormal = [this](uint32_t vertex) {
            return _mesh.normals.empty() || _mesh.normals[vertex] == glm::vec3(0);
        };
        if (std::ranges::any_of(corners, lacksNormal)) {
            // The corners arrive swapped, so taking the last before the middle restores the mesh's
            // order. The normal is thus in world space, and AddVertex mirrors it.
            const Vec3 a = _mesh.positions[corners[0]];
            const Vec3 facing =
                glm::cross(Vec3(_mesh.positions[corners[2]]) - a, Vec3(_mesh.positions[corners[1]]) - a);
            // A triangle without area has no direction to normalize, so it faces up.
            for (uint32_t& corner : corners)
                corner = AddVertex(corner, facing == Vec3(0) ? AxisUp : glm::normalize(facing));
        }
        AppendRaw(indices, corners);
    }

    const MeshData& _mesh;
    uint32_t _vertexCount = 0;
};

} // namespace

MeshGeometry::MeshGeometry(MeshPtr mesh)
{
    Show(std::move(mesh));
}

// The mesh must not be null.
void MeshGeometry::Show(MeshPtr mesh)
{
    _mesh = std::move(mesh);
    const MeshData& data = _mesh->Data();
    const Buffers buffers(data);

    // Otherwise a second call would keep attributes of the former mesh, such as its colours.
    clear();
    setStride(buffers.Stride());
    setVertexData(buffers.vertices);
    setIndexData(buffers.indices);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, Buffers::NORMAL_OFFSET, Attribute::F32Type);
    if (!data.uvs.empty())
        addAttribute(Attribute::TexCoord0Semantic, Buffers::UV_OFFSET, Attribute::F32Type);
    if (!data.colors.empty())
        addAttribute(Attribute::ColorSemantic, buffers.ColorOffset(), Attribute::F32Type);

    // Mirroring swaps the ends of z: 1 to 3 becomes -3 to -1.
    const Bounds& box = _mesh->LocalBounds();
    const QVector3D min = ToDrawSpace(Vec3(box.min.x, box.min.y, box.max.z));
    const QVector3D max = ToDrawSpace(Vec3(box.max.x, box.max.y, box.min.z));
    setBounds(min, max);
    // AddTriangle writes three indices for every three read, so the mesh's own ranges still hold.
    for (const SubMesh& subMesh : data.subMeshes)
        addSubset(int(subMesh.firstIndex), int(subMesh.indexCount), min, max);
    update();
}

} // namespace movra
