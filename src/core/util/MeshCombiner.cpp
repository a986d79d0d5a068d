/*
 * Sorts the sub-meshes of the given nodes by material, then merges in two passes: first the pieces
 * of each material into one mesh, then those meshes into a final one whose sub-mesh order follows
 * the material list. The source nodes are destroyed at the end, also those that were skipped with
 * a logged error.
 */
#include "core/util/MeshCombiner.h"

#include "core/log/Log.h"
#include "platform/runtime/Ownership.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"

namespace movra::core::MeshCombiner {

namespace {

/// The distinct materials, and for each the pieces that are drawn with it.
struct PiecesByMaterial
{
    void Add(const Node& node, const Mat4& toCombiner)
    {
        const auto* filter = node.GetComponent<MeshFilter>();
        const auto* renderer = node.GetComponent<MeshRenderer>();
        if (!filter || !filter->GetMesh() || !renderer) {
            Log::PrintError("The mesh of " + node.Name() + " has no matching renderer");
            return;
        }
        if (filter->GetMesh()->SubMeshCount() != std::ssize(renderer->SharedMaterials())) {
            Log::PrintError("The material count and the sub-mesh count of " + node.Name() + " do not match");
            return;
        }
        // Sub-mesh i is drawn with material i, so the counter moves on with the materials. The
        // matrix takes vertices from the node's space through world space into the combiner's.
        for (int subMesh = 0; const MaterialPtr& material : renderer->SharedMaterials())
            Of(material).push_back({filter->GetMesh(), toCombiner * node.LocalToWorld(), subMesh++});
    }

    // Entry i of `materials` belongs to entry i of `pieces`, so both grow together. With materials
    // A and B, asking for B gives pieces[1], while asking for C appends to both and gives the new
    // empty list.
    std::vector<MeshPiece>& Of(const MaterialPtr& material)
    {
        if (const auto known = std::ranges::find(materials, material); known != materials.end())
            return pieces[known - materials.begin()];
        materials.push_back(material);
        return pieces.emplace_back();
    }

    std::vector<MaterialPtr> materials;
    std::vector<std::vector<MeshPiece>> pieces;
};

} // namespace

void Combine(Node& combiner, const std::vector<Node*>& meshFilters)
{
    PiecesByMaterial sorted;
    for (const Node* node : meshFilters)
        sorted.Add(*node, combiner.WorldToLocal());

    std::vector<MeshPiece> subMeshes;
    for (const auto& pieces : sorted.pieces)
        subMeshes.push_back({Mesh::Combine(pieces, Mesh::Pieces::Merged)});
    combiner.GetOrAddComponent<MeshFilter>()->SetMesh(Mesh::Combine(subMeshes));
    combiner.GetOrAddComponent<MeshRenderer>()->SetSharedMaterials(sorted.materials);

    // One of them may lie below another and be gone with it.
    for (const QPointer<Node>& node : std::vector<QPointer<Node>>(meshFilters.begin(), meshFilters.end()))
        DestroyNow(node);
}

} // namespace movra::core::MeshCombiner
