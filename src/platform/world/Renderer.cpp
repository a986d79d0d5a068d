/*
 * Supplies the mesh, materials and world box of each renderer, and tells the world when they
 * change. A new mesh or new materials end in Announce, which raises the signal at once while the
 * renderer is live; moves are only queued, for World::SendMoves to send together. Skinned meshes
 * are bent here on the processor, and the result is kept until the pose changes. IsDrawnSeeThrough
 * lets World::RaycastSeen look past faint nodes.
 */
#include "platform/world/Renderer.h"

#include "platform/world/World.h"

#include <glm/common.hpp>

namespace movra {

namespace {

MeshPtr Bend(const Mesh& rest, const std::vector<Mat4>& pose)
{
    MeshData bent = rest.Data();
    for (size_t vertex = 0; vertex < bent.weights.size(); ++vertex) {
        Mat4 blend(0);
        double total = 0;
        for (int i = 0; i < 4; ++i) {
            const size_t bone = bent.joints[vertex][i];
            const double weight = bent.weights[vertex][i];
            // A bone index past the end of the pose is skipped like a zero weight, so `total`
            // holds only the weights that were used.
            if (weight > 0 && bone < pose.size()) {
                blend += pose[bone] * weight;
                total += weight;
            }
        }
        // A vertex without usable weights keeps its rest position, and the division below never
        // meets a zero.
        if (total == 0)
            continue;
        // The weights need not add up to 1: the division takes their sum out of the blend again.
        // Normals are brought to unit length instead.
        bent.positions[vertex] = TransformPoint(blend, bent.positions[vertex]) / total;
        if (!bent.normals.empty())
            bent.normals[vertex] = Normalized(TransformVector(blend, bent.normals[vertex]));
    }
    bent.joints = {};
    bent.weights = {};
    return Mesh::Create(std::move(bent));
}

// A single slot that is empty, not blended, or at alpha 0.5 or more makes the answer false; so
// does having no materials.
bool DrawsSeeThrough(const Renderer* renderer)
{
    constexpr float SEEN_ALPHA = 0.5F;
    const auto& materials = renderer->SharedMaterials();
    return !materials.empty() && std::ranges::all_of(materials, [](const MaterialPtr& material) {
        return material && material->alphaMode == Material::Alpha::Blend && material->color.a < SEEN_ALPHA;
    });
}

} // namespace

MeshFilter::MeshFilter(MeshPtr mesh) : _mesh(std::move(mesh)) {}

MeshFilter::~MeshFilter()
{
    TellRenderers();
}

void MeshFilter::SetMesh(MeshPtr mesh)
{
    _mesh = std::move(mesh);
    TellRenderers();
}

void MeshFilter::OnAttached()
{
    TellRenderers();
}

void MeshFilter::TellRenderers()
{
    // Without a node there is nobody to tell yet, which is why OnAttached tells again.
    if (!GetNode())
        return;
    for (MeshRenderer* renderer : GetNode()->GetComponents<MeshRenderer>())
        renderer->Announce();
}

NodeComponent* MeshFilter::CopyTo(Node& clone) const
{
    return clone.AddComponent<MeshFilter>(_mesh);
}

Renderer::Renderer(std::vector<MaterialPtr> materials) : _materials(std::move(materials)) {}

Renderer::~Renderer()
{
    // The derived part is already destroyed here and DrawnMesh is pure again, so listeners must
    // not ask for the mesh.
    if (GetNode())
        emit GetWorld().RendererRemoved(this);
}

Bounds Renderer::WorldBounds() const
{
    const MeshPtr mesh = DrawnMesh();
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetNode()->LocalToWorld());
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials)
{
    _materials = std::move(materials);
    _ownsMaterials = false;
    Announce();
}

const std::vector<MaterialPtr>& Renderer::Materials()
{
    // The flag turns true on the first call, so later calls return the same copies until
    // SetSharedMaterials resets it. A material used in two slots becomes two copies, and an empty
    // slot gets a plain material.
    if (!std::exchange(_ownsMaterials, true)) {
        for (MaterialPtr& material : _materials) {
            material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
            material->name += " (Instance)";
        }
        Announce();
    }
    return _materials;
}

void Renderer::OnLiveChanged()
{
    // Unlike Announce this does not ask IsLive, because the end of being live has to be told too.
    emit GetWorld().RendererChanged(this);
}

void Renderer::OnMoved()
{
    if (IsLive())
        GetWorld()._movedRenderers.push_back(this);
}

void Renderer::Announce()
{
    if (IsLive())
        emit GetWorld().RendererChanged(this);
}

MeshRenderer::MeshRenderer(std::vector<MaterialPtr> materials) : Renderer(std::move(materials)) {}

MeshPtr MeshRenderer::DrawnMesh() const
{
    const auto* filter = GetNode()->GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

NodeComponent* MeshRenderer::CopyTo(Node& clone) const
{
    return clone.AddComponent<MeshRenderer>(SharedMaterials());
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials, std::vector<Bone> bones)
    : Renderer(std::move(materials)), _mesh(std::move(mesh)), _bones(std::move(bones)), _posedMesh(_mesh)
{}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

MeshPtr SkinnedMeshRenderer::DrawnMesh() const
{
    // Each pose matrix, read from right to left, takes a rest point into the bone's space, then to
    // the world, then into this node's space. A bone whose node is gone counts as unmoved.
    const Mat4 toLocal = GetNode()->WorldToLocal();
    std::vector<Mat4> pose;
    pose.reserve(_bones.size());
    for (const Bone& bone : _bones)
        pose.push_back(bone.node ? toLocal * bone.node->LocalToWorld() * bone.inverseBind : Mat4(1));

    // Carrying the whole model about leaves rounding noise in the pose.
    const auto same = [](const Mat4& a, const Mat4& b) { return AlmostEqual(a, b, 1e-9); };
    // `_pose` is the pose last bent, not the last one seen, so slow drift adds up until it passes
    // the tolerance. Without bones both lists stay empty and `_mesh` itself is drawn.
    if (_mesh && !std::ranges::equal(pose, _pose, same)) {
        _posedMesh = Bend(*_mesh, pose);
        _pose = std::move(pose);
    }
    return _posedMesh;
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    // The bent points are kept in the node's space only for drawing; a box there, turned with the node, would be wider.
    const MeshPtr mesh = DrawnMesh();
    if (!mesh || mesh->VertexCount() == 0)
        return Renderer::WorldBounds();
    const Mat4 toWorld = GetNode()->LocalToWorld();
    const std::vector<glm::vec3>& positions = mesh->Data().positions;
    // The box starts at a real point, since a default box would pull in the world's origin.
    const Vec3 first = TransformPoint(toWorld, Vec3(positions.front()));
    Bounds bounds{first, first};
    for (const glm::vec3& position : positions)
        bounds.Encapsulate(TransformPoint(toWorld, Vec3(position)));
    return bounds;
}

NodeComponent* SkinnedMeshRenderer::CopyTo(Node& clone) const
{
    // The bones stay with the original, so the copy keeps the pose of this moment.
    return clone.AddComponent<SkinnedMeshRenderer>(DrawnMesh(), SharedMaterials());
}

Bounds EncapsulateBounds(Node& root)
{
    // Starting from the first box matters: a lone model reaching from 10 to 12 would otherwise
    // give a box from 0 to 12.
    const auto renderers = root.GetComponentsInChildren<Renderer>();
    Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
    for (const Renderer* renderer : renderers)
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

bool IsDrawnSeeThrough(Node& node)
{
    std::vector<Renderer*> drawn;
    if (auto* own = node.GetComponent<Renderer>(); own && own->IsLive())
        drawn.push_back(own);
    else
        std::ranges::copy_if(node.GetComponentsInChildren<Renderer>(), std::back_inserter(drawn), &Renderer::IsLive);
    // A node that draws nothing is not see-through, so a collider without a live renderer still
    // stops RaycastSeen.
    return !drawn.empty() && std::ranges::all_of(drawn, DrawsSeeThrough);
}

MeshRenderer* AddMesh(Node& node, MeshPtr mesh, MaterialPtr material)
{
    // The mesh must not be null, and its sub-meshes are counted before it is moved away below. All
    // slots share one material.
    std::vector materials(size_t(std::max(1, mesh->SubMeshCount())),
                          material ? material : std::make_shared<Material>());
    // The filter comes first, so that the renderer finds its mesh as soon as it is added.
    node.AddComponent<MeshFilter>(std::move(mesh));
    return node.AddComponent<MeshRenderer>(std::move(materials));
}

} // namespace movra
