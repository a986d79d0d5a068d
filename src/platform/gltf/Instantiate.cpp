/*
 * Builds live nodes and components under a given root from a ModelData. Build runs in two passes:
 * CreateNode makes the tree from the model's roots, then AddComponents equips each node made. The
 * list _nodes runs parallel to model.nodes and links the passes, since bones refer to nodes by
 * index and the animation players receive the whole list. The players and the environment go on
 * the root, last.
 */
#include "platform/gltf/Gltf.h"
#include "platform/timeline/LegacyAnimation.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"

namespace movra {

namespace {

/// One copy of a model in the making.
class Instance
{
public:
    explicit Instance(const ModelData& model) : _model(model), _nodes(model.nodes.size())
    {
        // Materials are copied for each instance, so that a change to one here does not show in
        // another instance, while mesh pointers are passed on as they are.
        for (const Material& material : model.materials)
            _materials.push_back(std::make_shared<Material>(material));
    }

    void Build(Node& root)
    {
        for (const size_t index : _model.roots)
            CreateNode(index, root);
        // Only now, as a skin names nodes anywhere in the tree.
        for (size_t index = 0; index < _nodes.size(); ++index) {
            // Null for a node that the model's roots do not lead to.
            if (_nodes[index])
                AddComponents(_model.nodes[index], *_nodes[index]);
        }
        if (!_model.tracks.empty())
            root.AddComponent<TimelinePlayer>(_model.tracks, _nodes)->SetPlayOnStart(_model.playOnStart);
        if (_model.legacyClip)
            root.AddComponent<LegacyAnimation>(_model.legacyClip, _nodes);
        if (_model.environment)
            root.AddComponent<Environment>(*_model.environment);
    }

private:
    // The recursion relies on ReadGltfNodes having refused cycles, deep trees and nodes with two
    // parents, so each entry of _nodes is set at most once.
    void CreateNode(size_t index, Node& parent)
    {
        const ModelNode& source = _model.nodes[index];
        Node* node = _nodes[index] = parent.CreateChild(source.name);
        node->SetLocalPosition(source.position);
        node->SetLocalRotation(source.rotation);
        node->SetLocalScale(source.scale);
        node->SetActive(source.active);
        for (const size_t child : source.children)
            CreateNode(child, *node);
    }

    // The renderer must come first, because the mesh collider below looks for a
    // SkinnedMeshRenderer on the node.
    void AddComponents(const ModelNode& source, Node& node) const
    {
        if (source.mesh && _model.meshes[*source.mesh].mesh)
            AddRenderer(source, _model.meshes[*source.mesh], node);
        if (source.cameraBounds) {
            node.AddComponent<BoxCollider>(source.cameraBounds->Center(), source.cameraBounds->Size());
            node.AddComponent<CameraBounds>();
        }
        for (const Bounds& box : source.boxColliders)
            node.AddComponent<BoxCollider>(box.Center(), box.Size());
        if (source.hasMeshCollider) {
            const auto* skin = node.GetComponent<SkinnedMeshRenderer>();
            const MeshPtr mesh = source.mesh ? _model.meshes[*source.mesh].mesh : nullptr;
            // A skinned node collides with the mesh its renderer gives, any other with the model's
            // mesh, which is null if the node has none.
            node.AddComponent<MeshCollider>(skin ? skin->DrawnMesh() : mesh);
        }
        if (source.light)
            node.AddComponent<Light>(*source.light);
        // A file's camera marks a viewpoint; it must not take over the view when its node is switched on.
        if (source.hasCamera)
            node.AddComponent<Camera>()->SetEnabled(false);
        if (!source.materialAnimations.empty())
            node.AddComponent<MaterialAnimations>(source.materialAnimations);
    }

    void AddRenderer(const ModelNode& source, const ModelMesh& mesh, Node& node) const
    {
        std::vector<MaterialPtr> materials;
        // Keeps the order of the sub-meshes; the pointers lead to this instance's own copies.
        for (const size_t index : mesh.materials)
            materials.push_back(_materials[index]);
        if (!source.skin) {
            node.AddComponent<MeshFilter>(mesh.mesh);
            node.AddComponent<MeshRenderer>(std::move(materials));
            return;
        }
        std::vector<SkinnedMeshRenderer::Bone> bones;
        // Vertices name their bones by position in the skin, so the joint order is kept.
        for (const ModelBone& bone : _model.skins[*source.skin])
            bones.push_back({_nodes[bone.node], bone.inverseBind});
        node.AddComponent<SkinnedMeshRenderer>(mesh.mesh, std::move(materials), std::move(bones));
    }

    const ModelData& _model;
    std::vector<Node*> _nodes;
    std::vector<MaterialPtr> _materials;
};

} // namespace

void Instantiate(const ModelData& model, Node& root)
{
    Instance(model).Build(root);
}

} // namespace movra
