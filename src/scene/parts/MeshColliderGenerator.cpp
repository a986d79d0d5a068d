/*
 * Makes nodes hittable by giving them mesh colliders. A node with its own mesh renderer gets a
 * plain collider; otherwise the meshes below it are gathered, combined and put on the node. Only
 * this costlier path waits for the next frame.
 */
#include "scene/parts/MeshColliderGenerator.h"

#include "platform/runtime/Async.h"
#include "platform/world/Collider.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"

namespace movra::scene::MeshColliderGenerator {
namespace {

constexpr int ANDROID_VERTEX_LIMIT = 65536;

std::vector<MeshPiece> MeshesBelow(Node& group)
{
    // Pieces are expressed in the group's space because the combined mesh sits on the group. With
    // no rotation or scale, a child at world x 12 under a group at x 10 lands at x 2.
    const Mat4 toGroup = group.WorldToLocal();
    std::vector<MeshPiece> pieces;
    const auto add = [&](const MeshPtr& mesh, const Node* node) {
        if (mesh)
            pieces.push_back({mesh, toGroup * node->LocalToWorld()});
    };
    for (const MeshFilter* filter : group.GetComponentsInChildren<MeshFilter>())
        add(filter->GetMesh(), filter->GetNode());
    // A skin is hit where it is drawn: in the pose of this moment, which its bones give, not where it rests.
    for (const SkinnedMeshRenderer* renderer : group.GetComponentsInChildren<SkinnedMeshRenderer>())
        add(renderer->DrawnMesh(), renderer->GetNode());
    return pieces;
}

MeshPtr Combine(const std::vector<MeshPiece>& pieces, PlatformKind platform)
{
    qint64 vertexCount = 0;
    for (const MeshPiece& piece : pieces)
        vertexCount += piece.mesh->VertexCount();
    // Exactly 65,536 vertices are still combined; one more and the first mesh is used alone. A
    // count above the limit also ensures that there is a first piece.
    if (platform == PlatformKind::Android && vertexCount > ANDROID_VERTEX_LIMIT)
        return pieces.front().mesh;
    return Mesh::Combine(pieces);
}

void CreateCombinedMesh(Node& group, PlatformKind platform)
{
    auto* filter = group.GetOrAddComponent<MeshFilter>();
    // Emptied first, so that a mesh left on the group's own filter can't become one of the pieces.
    filter->SetMesh({});
    filter->SetMesh(Combine(MeshesBelow(group), platform));
    group.AddComponent<MeshCollider>(filter->GetMesh());
    group.AddComponent<MeshRenderer>()->SetEnabled(false);
}

} // namespace

Task<> GenerateMeshColliders(std::vector<Node*> objects, PlatformKind platform, CancellationToken ct)
{
    for (Node* object : objects) {
        // A node may belong to several parts; it keeps the collider it got first.
        if (object->GetComponent<MeshCollider>())
            continue;
        if (object->GetComponent<MeshRenderer>()) {
            object->AddComponent<MeshCollider>();
            continue;
        }
        CreateCombinedMesh(*object, platform);
        co_await NextFrame(ct);
    }
}

} // namespace movra::scene::MeshColliderGenerator
