/*
 * Turns a Model into the bytes of a binary glTF file. The constructor does the conversion: it
 * walks the node tree, collects the description as JSON and appends vertices, indices, images and
 * animation keys to one binary buffer. Entries refer to each other by their index in a list, so a
 * thing is appended before its index is used. Animation keys gather in two tracks during the walk,
 * and these and the buffer's length are written once it is over. Bytes then wraps the JSON and the
 * buffer in the file's headers.
 */
#include "Model.h"
#include "Texture.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <map>

namespace movra::samples {
namespace {

using Json = nlohmann::ordered_json;
using Floats = std::vector<float>;

constexpr int KeysPerSecond = 30;
// Both tracks share one time line: the explore track starts this many seconds after the main one
// ends.
constexpr double ExploreGap = 2;
constexpr double ExploreLength = 6;

Json ToJson(Vec3 v)
{
    return {v.x, v.y, v.z};
}

// glTF wants linear colour factors, while the hex colours are in sRGB. Each channel picks its own
// branch of the curve: 0x80 is about 0.502 and becomes 0.216.
Vec3 Linear(uint32_t colour)
{
    const Vec3 c = Rgb(colour);
    return glm::mix(c / 12.92, glm::pow((c + 0.055) / 1.055, Vec3(2.4)), glm::greaterThan(c, Vec3(0.04045)));
}

// The view does not own the bytes, so the vector has to outlive it. Numbers appear in the byte
// order of the machine, and glTF expects little-endian.
template <typename T> std::string_view BytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

/// The bounds of the node's own shape or, for a group, of everything in it.
Bounds BoundsAtRest(const Node& node, double time)
{
    // The result is in the node's own coordinates, before its motion. A node with solids ignores
    // its children here.
    Bounds bounds = node.shape.GetBounds();
    if (!node.shape.solids.empty())
        return bounds;
    for (const Node& child : node.children) {
        const Bounds inner = BoundsAtRest(child, time);
        // The three bits of `corner` choose low or high for x, y and z: 5 means high x, low y,
        // high z. The test on `inner` skips children whose bounds are empty.
        for (int corner = 0; corner < 8 && inner.low.x <= inner.high.x; ++corner)
            bounds.Add(Apply(child.motion(time),
                             glm::mix(inner.low, inner.high, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    }
    return bounds;
}

// The order must match the arrays that Decompose returns, since both are read with the same index.
// The names are also the target paths of glTF animations.
constexpr std::array Channels{"translation", "rotation", "scale"};

/// The values of the three channels.
std::array<Floats, 3> Decompose(const Transform& transform)
{
    // The columns of the matrix are the turned and scaled axes, so their lengths are the scale and
    // what remains is the rotation. This holds for axes that are perpendicular, not mirrored and
    // not of zero length.
    const glm::dmat3 axes(transform);
    const Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    const glm::dquat turn = glm::quat_cast(glm::dmat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z));
    // Rounding hides the tiny differences between computed poses, which would otherwise make a
    // resting channel look animated in AddChannels.
    const auto floats = [](auto... values) { return Floats{float(std::round(values * 1e7) / 1e7)...}; };
    return {floats(transform[3].x, transform[3].y, transform[3].z), floats(turn.x, turn.y, turn.z, turn.w),
            floats(scale.x, scale.y, scale.z)};
}

/// The faces of one material, as triangles over shared vertices.
struct Primitive
{
    Material material;
    Floats positions = {};
    Floats normals = {};
    Floats uvs = {};
    std::vector<uint32_t> indices = {};
    // Finds the index of a vertex from its position, normal and texture coordinate. Its size is
    // also the next free index, so it must grow in step with the three arrays.
    std::map<std::array<float, 8>, uint32_t> known = {};

    void Add(const Face& face, Vec3 pivot)
    {
        // Cuts the face into a fan from its first corner, which suits convex faces: five corners
        // give 0 1 2, 0 2 3 and 0 3 4.
        for (size_t i = 2; i < face.vertices.size(); ++i) {
            for (const size_t corner : {size_t(0), i - 1, i})
                indices.push_back(IndexOf(face.vertices[corner], pivot));
        }
    }

    uint32_t IndexOf(const Vertex& vertex, Vec3 pivot)
    {
        // Corners that differ only by rounding errors become equal here and share one index.
        const auto snapped = [](auto value) { return glm::round(value * 1e6) / 1e6; };
        const glm::vec3 p = snapped(vertex.position - pivot);
        // Cutting a face leaves blended normals that are shorter than one, so they are brought to
        // unit length here.
        const glm::vec3 n = snapped(glm::normalize(vertex.normal));
        // Without a texture the coordinates do not matter, and clearing them lets more corners be
        // shared.
        const glm::vec2 uv = material->texture.empty() ? Vec2(0) : vertex.uv;
        const auto [entry, isNew] =
            known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y}, uint32_t(known.size()));
        if (isNew) {
            positions.insert(positions.end(), {p.x, p.y, p.z});
            normals.insert(normals.end(), {n.x, n.y, n.z});
            uvs.insert(uvs.end(), {uv.x, uv.y});
        }
        return entry->second;
    }
};

class GlbWriter
{
public:
    explicit GlbWriter(const Model& model) : _model(model)
    {
        Json scene{{"name", model.name}};
        // The model's origin acts as the pivot of an imaginary parent, so that point of the model
        // lands at zero in the scene.
        for (const Node& child : model.children)
            scene["nodes"].push_back(AddNode(child, model.origin));
        if (model.surroundings)
            scene["extras"] = Describe(*model.surroundings);
        _gltf["scene"] = Append("scenes", scene);
        // Must come after the nodes, which fill the tracks. A track without channels is left out,
        // as glTF does not allow an empty animation.
        for (const Json& track : {_mainTrack, _exploreTrack}) {
            if (track.contains("channels"))
                Append("animations", track);
        }
        // The length is final only now, after the last accessor and image have been added. The
        // views already refer to this buffer as number 0.
        if (!_binary.empty())
            Append("buffers", {{"byteLength", _binary.size()}});
    }

    std::string Bytes() const
    {
        const auto word = [](size_t value) { return std::string(BytesOf(std::vector{uint32_t(value)})); };
        std::string text = _gltf.dump();
        // Chunks have to end on a multiple of four bytes. The unsigned negation gives the missing
        // count: 10 bytes need 2 more and 12 need none. JSON is padded with spaces, and the
        // padding counts towards the chunk's length.
        text.append(-text.size() % 4, ' ');
        std::string chunks = word(text.size()) + "JSON" + text;
        // The explicit length keeps the zero byte that completes the four-letter chunk type.
        if (!_binary.empty())
            chunks += word(_binary.size()) + std::string("BIN\0", 4) + _binary;
        // The 12 is the file header itself: the magic word, the version and the total length, four
        // bytes each.
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }

private:
    static size_t AppendTo(Json& list, Json entry)
    {
        // A list that does not exist yet is null and turns into an array with the first entry, so
        // unused lists do not appear in the file.
        list.push_back(std::move(entry));
        return list.size() - 1;
    }

    size_t Append(const char* list, Json entry) { return AppendTo(_gltf[list], std::move(entry)); }

    // Lists the extension once however often it is used, and returns its name so that the call can
    // serve as the key.
    std::string Use(std::string extension)
    {
        Json& used = _gltf["extensionsUsed"];
        if (std::find(used.begin(), used.end(), extension) == used.end())
            used.push_back(extension);
        return extension;
    }

    size_t AddView(std::string_view bytes)
    {
        const size_t offset = _binary.size();
        // The padding makes the next view start on a multiple of four, which floats and indices
        // need. The view's own length leaves it out.
        _binary.append(bytes).append(-bytes.size() % 4, '\0');
        return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    size_t AddAccessor(const Floats& values, size_t width)
    {
        constexpr int FloatType = 5126;
        // Values lie in groups of `width`: 1, 5, 2, 3 with a width of 2 are two entries with a low
        // of 1, 3 and a high of 2, 5. The list must not be empty, or the limits stay infinite.
        Floats low(width, HUGE_VALF);
        Floats high(width, -HUGE_VALF);
        for (size_t i = 0; i < values.size(); ++i) {
            low[i % width] = std::min(low[i % width], values[i]);
            high[i % width] = std::max(high[i % width], values[i]);
        }
        const size_t view = AddView(BytesOf(values));
        return Append("accessors", {{"bufferView", view},
                                    {"componentType", FloatType},
                                    {"count", values.size() / width},
                                    {"type", width == 1 ? "SCALAR" : "VEC" + std::to_string(width)},
                                    {"min", low},
                                    {"max", high}});
    }

    size_t AddIndices(const std::vector<uint32_t>& indices)
    {
        constexpr int UnsignedIntType = 5125;
        const size_t view = AddView(BytesOf(indices));
        return Append(
            "accessors",
            {{"bufferView", view}, {"componentType", UnsignedIntType}, {"count", indices.size()}, {"type", "SCALAR"}});
    }

    size_t AddTexture(const std::string& png)
    {
        const size_t view = AddView(png);
        const size_t image = Append("images", {{"bufferView", view}, {"mimeType", "image/png"}});
        return Append("textures", {{"source", image}});
    }

    size_t AddMaterial(const Material& material)
    {
        // Nodes that share a material share its entry, and its texture is embedded once.
        if (const auto known = _materials.find(material); known != _materials.end())
            return known->second;
        const Vec3 colour = Linear(material->colour);
        Json surface{{"baseColorFactor", {colour.r, colour.g, colour.b, material->alpha}},
                     {"metallicFactor", material->metallic},
                     {"roughnessFactor", material->roughness}};
        if (!material->texture.empty())
            surface["baseColorTexture"]["index"] = AddTexture(material->texture);
        Json entry{{"name", material->name}, {"pbrMetallicRoughness", surface}};
        if (material->glow != 0)
            entry["emissiveFactor"] = ToJson(Linear(material->glow));
        if (material->unlit)
            entry["extensions"][Use("KHR_materials_unlit")] = Json::object();
        // By default glTF draws a material as opaque and ignores its alpha, so blending has to be
        // asked for.
        if (material->alpha < 1)
            entry["alphaMode"] = "BLEND";
        return _materials[material] = Append("materials", entry);
    }

    /// Gives `entry` the node's mesh, and the animations of that mesh's materials.
    void AddMesh(const Node& node, Vec3 pivot, Json& entry)
    {
        // A glTF primitive has a single material, so the faces of the node's solids are sorted by
        // material, in the order in which the materials first appear.
        std::vector<Primitive> primitives;
        for (const Solid& solid : node.shape.solids) {
            for (const Face& face : solid) {
                const auto found = std::ranges::find(primitives, face.material, &Primitive::material);
                (found != primitives.end() ? *found : primitives.emplace_back(Primitive{face.material}))
                    .Add(face, pivot);
            }
        }
        Json mesh{{"name", node.name}};
        for (const Primitive& primitive : primitives) {
            Json attributes{{"POSITION", AddAccessor(primitive.positions, 3)},
                            {"NORMAL", AddAccessor(primitive.normals, 3)}};
            if (!primitive.material->texture.empty())
                attributes["TEXCOORD_0"] = AddAccessor(primitive.uvs, 2);
            mesh["primitives"].push_back({{"attributes", attributes},
                                          {"indices", AddIndices(primitive.indices)},
                                          {"material", AddMaterial(primitive.material)}});
            AddMaterialAnimation(*primitive.material, entry);
        }
        entry["mesh"] = Append("meshes", mesh);
    }

    static void AddMaterialAnimation(const MaterialSettings& material, Json& entry)
    {
        if (material.pulseSpeed == 0 && material.scrollSpeed == Vec2(0))
            return;
        const Vec3 glow = Linear(material.glow);
        // The animation refers to its material by name and not by index, so animated materials
        // need names that differ.
        entry["extras"]["materialAnimations"].push_back({{"material", material.name},
                                                         {"emissionIntensity", 1},
                                                         {"emissionPulseSpeed", material.pulseSpeed},
                                                         {"emissionColor", {glow.r, glow.g, glow.b, 1}},
                                                         {"mainOffsetAnimationSpeedX", material.scrollSpeed.x},
                                                         {"mainOffsetAnimationSpeedY", material.scrollSpeed.y}});
    }

    Json AddLight(const Light& light)
    {
        const std::string extension = Use("KHR_lights_punctual");
        // The light itself goes into a list at the root of the file, and the node holds just its
        // index.
        const size_t index = AppendTo(_gltf["extensions"][extension]["lights"],
                                      {{"type", light.kind == Light::Kind::Point ? "point" : "directional"},
                                       {"color", ToJson(Linear(light.colour))},
                                       {"intensity", light.intensity}});
        return {{extension, {{"light", index}}}};
    }

    Json Describe(const Surroundings& surroundings)
    {
        Json extras{{"name", _model.name}, {"ambient", ToJson(Vec3(surroundings.ambient))}};
        if (!surroundings.sky.empty())
            extras["sky"]["texture"] = AddTexture(surroundings.sky);
        return extras;
    }

    size_t AddNode(const Node& node, Vec3 parentPivot)
    {
        const Vec3 pivot = BoundsAtRest(node, _model.studyTime).Centre();
        // AddMesh stores vertices relative to the pivot, so the node turns and scales about its
        // own centre. Move(pivot) puts them back before the motion, and the parent's pivot is
        // taken off because the parent adds it again. With a pivot at x = 2 and no motion, a
        // vertex at 3 is stored as 1 and the node's translation is 2.
        const Motion local = [&](double time) { return Move(-parentPivot) * node.motion(time) * Move(pivot); };
        // An empty entry reserves the index before the children take theirs. It is filled by index
        // at the end, because adding children can move the list and would break a reference into
        // it.
        const size_t index = Append("nodes", {});
        Json entry{{"name", node.name}};
        // The pose at the study time is what shows when no animation plays, and it stands in for
        // channels that AddChannels leaves out.
        const auto rest = Decompose(local(_model.studyTime));
        for (size_t channel = 0; channel < Channels.size(); ++channel)
            entry[Channels[channel]] = rest[channel];
        if (!node.shape.solids.empty())
            AddMesh(node, pivot, entry);
        if (node.light)
            entry["extensions"] = AddLight(*node.light);
        if (node.cameraBoundsSize)
            entry["extras"]["cameraBounds"] = {{"center", {0, 0, 0}}, {"size", ToJson(*node.cameraBoundsSize)}};
        for (const Node& child : node.children)
            entry["children"].push_back(AddNode(child, pivot));
        _gltf["nodes"][index] = std::move(entry);

        AddChannels(_mainTrack, index, 0, _model.duration, local);
        if (node.explodedOffset)
            AddExploreChannel(index, local(_model.studyTime), *node.explodedOffset);
        return index;
    }

    /// Out in the first half of the track and back in the second, with a short rest at the ends and in the middle.
    void AddExploreChannel(size_t node, const Transform& rest, Vec3 offset)
    {
        const double start = _model.duration + ExploreGap;
        // Times are shares of the track. With a length of 6 seconds the part is fully out from
        // 2.76 to 3.24 seconds and back at 5.7.
        const Keys<double> share{{0.02, 0}, {0.46, 1}, {0.54, 1}, {0.95, 0}};
        AddChannels(_exploreTrack, node, start, start + ExploreLength, [&](double time) {
            // The offset is applied after the rest pose, so it points along the parent's axes and
            // not along the turned axes of the part.
            return Move(offset * ValueAt(share, (time - start) / ExploreLength, true)) * rest;
        });
    }

    /// Samples the motion, and keeps the channels that change.
    void AddChannels(Json& track, size_t node, double start, double end, const Motion& motion)
    {
        std::array<std::vector<Floats>, 3> samples;
        // Both ends are sampled, so 2 seconds give 61 keys. Rounding the count keeps an inexact
        // product from losing the last one.
        for (int key = 0; key <= std::lround((end - start) * KeysPerSecond); ++key) {
            const auto pose = Decompose(motion(start + double(key) / KeysPerSecond));
            for (size_t channel = 0; channel < Channels.size(); ++channel)
                samples[channel].push_back(pose[channel]);
        }
        for (size_t channel = 0; channel < Channels.size(); ++channel) {
            const std::vector<Floats>& keys = samples[channel];
            // If no two neighbouring keys differ, the channel is constant and the rest pose
            // already holds its value.
            if (std::ranges::adjacent_find(keys, std::not_equal_to()) == keys.end())
                continue;
            const size_t sampler = AppendTo(track["samplers"], Sampler(keys, start));
            track["channels"].push_back(
                {{"sampler", sampler}, {"target", {{"node", node}, {"path", Channels[channel]}}}});
        }
    }

    Json Sampler(const std::vector<Floats>& keys, double start)
    {
        Floats times;
        Floats values;
        for (size_t key = 0; key < keys.size(); ++key) {
            // A key equal to both its neighbours adds nothing to linear interpolation. Of A A A A
            // B the first, fourth and fifth stay; the fourth is needed so that the change does not
            // start too early. The first and last keys are kept in any case.
            const bool standsStill =
                key > 0 && key + 1 < keys.size() && keys[key] == keys[key - 1] && keys[key] == keys[key + 1];
            if (standsStill)
                continue;
            times.push_back(float(start + double(key) / KeysPerSecond));
            values.insert(values.end(), keys[key].begin(), keys[key].end());
        }
        return {{"input", AddAccessor(times, 1)}, {"output", AddAccessor(values, keys.front().size())}};
    }

    const Model& _model;
    Json _gltf{{"asset", {{"version", "2.0"}, {"generator", "Movra samples"}}}};
    Json _mainTrack{{"name", "main"}};
    Json _exploreTrack{{"name", "explore"}};
    // Holds the contents of the file's one buffer. AddView alone appends to it, which keeps its
    // length a multiple of four.
    std::string _binary;
    std::map<Material, size_t> _materials;
};

} // namespace

std::string ToGlb(const Model& model)
{
    return GlbWriter(model).Bytes();
}

} // namespace movra::samples
