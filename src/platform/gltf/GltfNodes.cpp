/*
 * Turns the nodes and skins of a glTF document into the lists of ModelData, and picks the roots
 * from which the tree is later built. ReadGltfNodes reads the skins first, then each node,
 * charging its cost to the file, and checks the shape of the whole tree last. Nodes refer to one
 * another by index, and a node's place in model.nodes equals its place in the file.
 * SpendOnInstance looks meshes up in the model, so ReadGltfMeshes must have run before.
 */
#include "platform/gltf/GltfSections.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <numbers>

namespace movra {

namespace {

constexpr size_t MOST_NODES = 100'000;
// Counted in ancestors: a node with 256 above it passes, one with 257 is refused. CreateNode in
// Instantiate.cpp calls itself once per level and relies on this bound.
constexpr int DEEPEST_TREE = 256;

// What it costs, roughly, to have one more piece on screen.
constexpr size_t BYTES_PER_DRAWN_PIECE = 2048;
constexpr size_t BYTES_PER_SKINNED_VERTEX = 128;

void ReadMatrix(const GltfValue& source, ModelNode& node)
{
    const auto numbers = source.Numbers(16);
    Mat4 matrix(1);
    for (int i = 0; i < 16; ++i)
        matrix[i / 4][i % 4] = numbers[size_t(i)];
    matrix = FromGltf(matrix);

    const Vec3 x = matrix[0];
    const Vec3 y = matrix[1];
    const Vec3 z = matrix[2];
    node.position = matrix[3];
    // Lengths lose the flip of a mirroring matrix. Its triple product is negative, and the flip
    // then goes to x: columns (-2, 0, 0), (0, 1, 0), (0, 0, 1) give a scale of (-2, 1, 1). The
    // rotation uses y and z alone and needs no correction.
    node.scale = {glm::length(x) * (glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1), glm::length(y), glm::length(z)};
    // An axis scaled to zero has no direction, so the cross product of the other two stands in for
    // it.
    node.rotation = LookRotation(node.scale.z > 0 ? z / node.scale.z : glm::cross(x, y),
                                 node.scale.y > 0 ? y / node.scale.y : glm::cross(z, x));
}

void ReadPlacement(const GltfValue& source, ModelNode& node)
{
    // A matrix takes precedence, and the separate parts are then not read.
    if (source["matrix"]) {
        ReadMatrix(source["matrix"], node);
        return;
    }
    node.position = FromGltf(source["translation"].Triple(Vec3(0)));
    node.scale = source["scale"].Triple(Vec3(1));
    if (source["rotation"]) {
        const auto q = source["rotation"].Numbers(4);
        // The file's order is x, y, z, w, while Quat takes w first. Negating x and y is what a
        // flip of the z axis does to a rotation: 90 degrees about x becomes -90, a turn about z
        // stays.
        node.rotation = glm::normalize(Quat(q[3], -q[0], -q[1], q[2]));
    }
}

LightSettings ReadLight(const GltfValue& source)
{
    const QString type = source["type"].Text();
    LightSettings light;
    light.kind = type == "directional" ? LightKind::Directional : type == "spot" ? LightKind::Spot : LightKind::Point;
    light.color = source["color"].Color(Rgba(1));
    // The default of 1 becomes about 0.32. For directional lights the cap below takes effect above
    // 2 * pi, about 6.28, in the file.
    light.intensity = source["intensity"].Number(1) / std::numbers::pi;
    // Modelling programs write real daylight and count on an exposure that we do not have.
    if (light.kind == LightKind::Directional)
        light.intensity = std::min(light.intensity, 2.0);
    light.innerAngle = glm::degrees(source["spot"]["innerConeAngle"].Number(0));
    light.outerAngle = glm::degrees(source["spot"]["outerConeAngle"].Number(std::numbers::pi / 4));
    return light;
}

Bounds ReadBox(const GltfValue& source)
{
    // A size has no direction, so just its sign is dropped: (1, -2, 3) becomes (1, 2, 3).
    return Bounds::FromCenter(FromGltf(source["center"].Triple(Vec3(0))), glm::abs(source["size"].Triple(Vec3(1))));
}

MaterialAnimation ReadMaterialAnimation(const GltfValue& source)
{
    const auto number = [&](const char* key) { return float(source[key].Number(0)); };
    return {source["material"].Text(),
            {number("emissionIntensity"), number("emissionPulseSpeed"), source["emissionColor"].Color(Rgba(0)),
             number("mainOffsetAnimationSpeedX"), number("mainOffsetAnimationSpeedY"),
             number("secondOffsetAnimationSpeedX"), number("secondOffsetAnimationSpeedY")}};
}

// Absent extras have absent members, so the node stays active and gets no colliders. Boxes add up,
// while mesh colliders merge into one flag.
void ReadExtras(const GltfValue& extras, ModelNode& node)
{
    node.active = extras["active"].Flag(true);
    for (const GltfValue& collider : extras["colliders"].Items()) {
        const QString type = collider["type"].Text();
        if (type == "box")
            node.boxColliders.push_back(ReadBox(collider));
        else if (type == "mesh")
            node.hasMeshCollider = true;
        else
            collider["type"].Refuse("is unknown");
    }
    if (extras["cameraBounds"])
        node.cameraBounds = ReadBox(extras["cameraBounds"]);
    for (const GltfValue& animation : extras["materialAnimations"].Items())
        node.materialAnimations.push_back(ReadMaterialAnimation(animation));
}

/// Each instance is a copy of the node; the node itself is what a reader without instancing shows.
void WarnOfInstances(GltfFile& file, const GltfValue& instancing, const QString& node)
{
    const GltfValue attributes = instancing["attributes"];
    for (const char* attribute : {"TRANSLATION", "ROTATION", "SCALE"}) {
        if (attributes[attribute]) {
            const size_t count = file.Follow(attributes[attribute], "accessors")["count"].Size();
            file.Warn(
                QString("node \"%1\": instancing is not supported; 1 of %2 instances is drawn").arg(node).arg(count));
            return;
        }
    }
}

ModelNode ReadNode(GltfFile& file, size_t index)
{
    const GltfValue source = file["nodes"].At(index);
    ModelNode node;
    node.name = source["name"].Text();
    if (node.name.isEmpty())
        node.name = "node" + QString::number(index);
    // IndexInto refuses an index outside the array, so later steps use children, mesh and skin as
    // subscripts without a check.
    for (const GltfValue& child : source["children"].Items())
        node.children.push_back(child.IndexInto(file["nodes"]));
    ReadPlacement(source, node);

    if (source["mesh"])
        node.mesh = source["mesh"].IndexInto(file["meshes"]);
    if (source["skin"])
        node.skin = source["skin"].IndexInto(file["skins"]);
    if (const GltfValue light = source["extensions"]["KHR_lights_punctual"]["light"]) {
        const GltfValue lights = file["extensions"]["KHR_lights_punctual"]["lights"];
        node.light = ReadLight(lights.At(light.IndexInto(lights)));
    }
    node.hasCamera = source["camera"] && file.Follow(source["camera"], "cameras");
    if (const GltfValue instancing = source["extensions"]["EXT_mesh_gpu_instancing"])
        WarnOfInstances(file, instancing, node.name);
    ReadExtras(source.Extras(), node);
    return node;
}

// Without inverse bind matrices each joint gets the identity. Surplus matrices are ignored, but
// too few are refused, since the loop reads one per joint.
std::vector<ModelBone> ReadSkin(GltfFile& file, const GltfValue& skin)
{
    const auto joints = skin["joints"].Items();
    const GltfValue binds = skin["inverseBindMatrices"];
    const auto matrices = binds ? file.ReadMatrices(binds) : std::vector<Mat4>(joints.size(), Mat4(1));
    if (matrices.size() < joints.size())
        binds.Refuse("has fewer matrices than there are joints");

    std::vector<ModelBone> bones;
    for (size_t i = 0; i < joints.size(); ++i)
        bones.push_back({joints[i].IndexInto(file["nodes"]), FromGltf(matrices[i])});
    return bones;
}

// Charged per node, not per mesh: ten nodes that share an unskinned mesh of three sub-meshes spend
// 10 * 3 * 2048 = 61,440 bytes. Needs model.skins filled.
void SpendOnInstance(GltfFile& file, const ModelData& model, const ModelNode& node)
{
    if (!node.mesh || !model.meshes[*node.mesh].mesh)
        return;
    const Mesh& mesh = *model.meshes[*node.mesh].mesh;
    file.Spend(size_t(mesh.SubMeshCount()) * BYTES_PER_DRAWN_PIECE);
    if (node.skin)
        file.Spend(size_t(mesh.VertexCount()) * BYTES_PER_SKINNED_VERTEX
                   + model.skins[*node.skin].size() * 2 * sizeof(Mat4));
}

/// The nodes without a parent. Refuses a node with two parents, a cycle and a tree too deep to walk by recursion.
std::vector<size_t> CheckForest(const GltfValue& source, const std::vector<ModelNode>& nodes)
{
    std::vector<std::optional<size_t>> parents(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The exchange yields the earlier parent as an optional, so parent 0 counts too. A child
        // listed twice by the same node is also refused.
        for (const size_t child : nodes[i].children) {
            if (std::exchange(parents[child], i))
                source.At(child).Refuse("has two parents");
        }
    }
    std::vector<size_t> roots;
    for (size_t i = 0; i < nodes.size(); ++i) {
        int depth = 0;
        // Climbs from the node to its root. A node on a cycle meets itself again; one that hangs
        // below a cycle never does, and the depth limit ends its climb.
        for (auto above = parents[i]; above; above = parents[*above]) {
            if (*above == i || ++depth > DEEPEST_TREE)
                source.At(i).Refuse("lies in a cycle or too deep");
        }
        if (depth == 0)
            roots.push_back(i);
    }
    return roots;
}

} // namespace

void ReadGltfNodes(GltfFile& file, const GltfValue& scene, ModelData& model)
{
    const GltfValue nodes = file["nodes"];
    if (nodes.Count() > MOST_NODES)
        nodes.Refuse("are too many");
    for (const GltfValue& skin : file["skins"].Items())
        model.skins.push_back(ReadSkin(file, skin));
    for (size_t i = 0; i < nodes.Count(); ++i) {
        model.nodes.push_back(ReadNode(file, i));
        SpendOnInstance(file, model, model.nodes.back());
    }

    const auto parentless = CheckForest(nodes, model.nodes);
    if (!scene) {
        model.roots = parentless;
        return;
    }
    std::vector<bool> listed(nodes.Count());
    for (const GltfValue& entry : scene["nodes"].Items()) {
        // CheckForest returns ascending indices, as the binary search requires. A repeated entry,
        // or one that has a parent, is refused: Instantiate could otherwise create one node twice
        // and keep just the later pointer.
        const size_t root = entry.IndexInto(nodes);
        if (listed[root] || !std::ranges::binary_search(parentless, root))
            entry.Refuse("is in the scene twice");
        listed[root] = true;
        model.roots.push_back(root);
    }
    for (const size_t root : parentless) {
        if (!listed[root])
            file.Warn(nodes.At(root).Path() + " is not in the scene and is left out");
    }
}

} // namespace movra
