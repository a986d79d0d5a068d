/*
 * Reads each glTF mesh into one vertex list with a submesh for each primitive that is drawn.
 * MeshReader first decides whether a primitive can be drawn, then finds or appends its vertices
 * and adds its triangles, with indices shifted to where those vertices start. Optional attributes
 * are filled up lazily, so that lists in use end as long as the positions. The materials must have
 * been read already, the fallback last among them.
 */
#include "platform/gltf/GltfSections.h"

#include <glm/common.hpp>

#include <array>
#include <map>
#include <numeric>

namespace movra {

namespace {

// The values 0 to 6 are those of the file, and their order matters: modes below Triangles have no
// surface, and modes above TriangleFan are unknown.
enum Mode { Points, Lines, LineLoop, LineStrip, Triangles, TriangleStrip, TriangleFan };

constexpr auto DRACO = "KHR_draco_mesh_compression";

constexpr std::array ATTRIBUTE_NAMES{"POSITION", "NORMAL", "TEXCOORD_0", "COLOR_0", "JOINTS_0", "WEIGHTS_0"};

/// Joins the primitives of one mesh, their vertices in file order.
class MeshReader
{
public:
    MeshReader(GltfFile& file, const ModelData& model) : _file(file), _model(model) {}

    ModelMesh Read(const GltfValue& mesh)
    {
        std::vector<size_t> materials;
        for (const GltfValue& primitive : mesh["primitives"].Items()) {
            if (const QString reason = ReasonToLeaveOut(primitive); !reason.isEmpty()) {
                _file.Warn(primitive.Path() + ' ' + reason);
                continue;
            }
            if (primitive["targets"].Count() > 0)
                _file.Warn(mesh.Path() + " has morph targets, which are left out: its base shape is drawn");
            AppendTriangles(primitive, Mode(primitive["mode"].Size(Triangles)), VerticesOf(primitive["attributes"]));
            const GltfValue material = primitive["material"];
            // One material is added for each submesh that AppendTriangles has added, so the two
            // lists run in parallel.
            materials.push_back(material ? material.IndexInto(_file["materials"]) : _model.materials.size() - 1);
            // Sidedness holds for the whole mesh: one two-sided material is enough.
            _data.twoSided |= _model.materials[materials.back()].twoSided;
        }
        // Padding waits until all primitives are in, as only then the final number of positions is
        // known.
        Pad(_data.normals, glm::vec3(0));
        Pad(_data.uvs, glm::vec2(0));
        Pad(_data.colors, Rgba(1));
        Pad(_data.joints, glm::u16vec4(0));
        Pad(_data.weights, glm::vec4(0));
        // With nothing to draw the mesh is null. Braces are evaluated from left to right, so the
        // list is tested before it is moved away. The data is moved out too, so a reader serves
        // one mesh only.
        return {materials.empty() ? nullptr : Mesh::Create(std::move(_data)), std::move(materials)};
    }

private:
    struct Vertices
    {
        size_t first = 0;
        size_t count = 0;
    };

    /// Empty for a primitive that is drawn.
    QString ReasonToLeaveOut(const GltfValue& primitive)
    {
        const size_t mode = primitive["mode"].Size(Triangles);
        if (mode > TriangleFan)
            primitive["mode"].Refuse("is unknown");
        if (mode < Triangles)
            return mode == Points ? "draws points, which are left out" : "draws lines, which are left out";
        if (!primitive["attributes"]["POSITION"])
            return "has no positions and is left out";
        if (primitive["extensions"][DRACO]) {
            // Accessors without a buffer view hold zeros: only the compressed data is real.
            const auto isPlain = [&](const GltfValue& index) {
                const GltfValue accessor = _file.Follow(index, "accessors");
                return accessor["bufferView"] || accessor["sparse"];
            };
            if (!isPlain(primitive["attributes"]["POSITION"])
                || (primitive["indices"] && !isPlain(primitive["indices"])))
                return QString("is stored only with ") + DRACO + ", which is not supported, and is left out";
            _file.Warn(QString(DRACO) + " is not supported; the uncompressed data is used");
        }
        return {};
    }

    /// Primitives often differ in indices and material only, and then share their vertices.
    Vertices VerticesOf(const GltfValue& attributes)
    {
        // The accessor indices of the six attributes form the key, with SIZE_MAX for a missing
        // one. Two primitives share vertices only if all six agree.
        std::array<size_t, ATTRIBUTE_NAMES.size()> accessors{};
        std::ranges::transform(ATTRIBUTE_NAMES, accessors.begin(),
                               [&](const char* name) { return attributes[name].Size(SIZE_MAX); });
        if (!_known.contains(accessors))
            _known[accessors] = AppendVertices(attributes);
        return _known[accessors];
    }

    Vertices AppendVertices(const GltfValue& attributes)
    {
        const auto mirrored = [](const glm::vec4& v) { return glm::vec3(v.x, v.y, -v.z); };
        const auto joints = [](const glm::vec4& v) { return glm::u16vec4(glm::clamp(v, 0.0F, 65535.0F)); };

        const auto positions = _file.ReadVectors(attributes["POSITION"], 3, 3);
        // Taken before the positions are appended, so that first is the index of the first new
        // vertex.
        const Vertices added{_data.positions.size(), positions.size()};
        std::ranges::transform(positions, std::back_inserter(_data.positions), mirrored);
        Append(_data.normals, glm::vec3(0), attributes["NORMAL"], {3, 3}, added, mirrored);
        Append(_data.uvs, glm::vec2(0), attributes["TEXCOORD_0"], {2, 2}, added);
        Append(_data.colors, Rgba(1), attributes["COLOR_0"], {3, 4}, added);
        // Joints and weights are of use only together, so one without the other is left out.
        if (attributes["JOINTS_0"] && attributes["WEIGHTS_0"]) {
            Append(_data.joints, glm::u16vec4(0), attributes["JOINTS_0"], {4, 4}, added, joints);
            Append(_data.weights, glm::vec4(0), attributes["WEIGHTS_0"], {4, 4}, added);
        }
        return added;
    }

    template <class T, class Convert = std::identity>
    void Append(std::vector<T>& list, T filler, const GltfValue& accessor, std::pair<size_t, size_t> width,
                Vertices added, Convert convert = {})
    {
        if (!accessor)
            return;
        const auto vectors = _file.ReadVectors(accessor, width.first, width.second);
        if (vectors.size() != added.count)
            accessor.Refuse("does not have one element for each position");
        // Fills the gap left by earlier primitives without this attribute. If 100 vertices came
        // before and had no normals, the list grows to 100 zeros before the new normals follow.
        list.resize(added.first, filler);
        for (const glm::vec4& vector : vectors)
            list.emplace_back(convert(vector));
    }

    template <class T> void Pad(std::vector<T>& list, T filler)
    {
        // A list that is still empty belongs to an attribute that no primitive had, and stays
        // empty.
        if (!list.empty())
            list.resize(_data.positions.size(), filler);
    }

    // The corners count from the primitive's own first vertex. Without indices the vertices are
    // taken in order: 0, 1, 2 and so on.
    std::vector<uint32_t> CornersOf(const GltfValue& primitive, size_t vertexCount)
    {
        if (const GltfValue accessor = primitive["indices"]) {
            auto corners = _file.ReadIndices(accessor);
            if (std::ranges::any_of(corners, [&](uint32_t corner) { return corner >= vertexCount; }))
                accessor.Refuse("holds an index out of range");
            return corners;
        }
        // Four numbers for each vertex: one in the list made here, and up to three that a strip or
        // fan adds to the mesh's indices.
        _file.Spend(vertexCount * 4 * sizeof(uint32_t));
        std::vector<uint32_t> corners(vertexCount);
        std::iota(corners.begin(), corners.end(), 0U);
        return corners;
    }

    void AppendTriangles(const GltfValue& primitive, Mode mode, Vertices vertices)
    {
        const auto corners = CornersOf(primitive, vertices.count);
        const size_t first = _data.indices.size();
        // Mirroring z turns a triangle inside out, so two of its corners change places.
        const auto add = [&](size_t a, size_t b, size_t c) {
            for (const size_t corner : {a, c, b})
                _data.indices.push_back(uint32_t(vertices.first) + corners[corner]);
        };
        // Separate triangles advance by three corners, strips and fans by one. Corners left over
        // at the end are dropped: 8 corners make 2 separate triangles. The condition adds to i
        // instead of subtracting from the size, which would wrap round for fewer than 2 corners.
        for (size_t i = 0; i + 2 < corners.size(); i += mode == Triangles ? 3 : 1) {
            // Each second triangle of a strip runs the other way round and is turned back. For
            // corners 0 1 2 3, the strip gives 0 2 1 and then 1 2 3, once add has swapped its last
            // two.
            if (mode == TriangleStrip && i % 2 == 1)
                add(i, i + 2, i + 1);
            else
                add(mode == TriangleFan ? 0 : i, i + 1, i + 2);
        }
        // Added even when no triangle came out, to stay in step with the materials.
        _data.subMeshes.push_back({uint32_t(first), uint32_t(_data.indices.size() - first)});
    }

    GltfFile& _file;
    const ModelData& _model;
    MeshData _data;
    std::map<std::array<size_t, ATTRIBUTE_NAMES.size()>, Vertices> _known;
};

} // namespace

void ReadGltfMeshes(GltfFile& file, ModelData& model)
{
    // Each mesh gets a reader of its own, so vertices are not shared between meshes. A mesh with
    // nothing to draw still takes its place, so indices match the file's.
    for (const GltfValue& mesh : file["meshes"].Items())
        model.meshes.push_back(MeshReader(file, model).Read(mesh));
}

} // namespace movra
