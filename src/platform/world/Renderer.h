#pragma once

#include "platform/world/Material.h"
#include "platform/world/Mesh.h"
#include "platform/world/NodeComponent.h"

#include <QPointer>

namespace movra {

/// The mesh of a node, for its MeshRenderer and MeshCollider.
class MeshFilter final : public NodeComponent
{
    Q_OBJECT

public:
    explicit MeshFilter(MeshPtr mesh = {});
    ~MeshFilter() override;

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

private:
    void OnAttached() override;
    NodeComponent* CopyTo(Node& clone) const override;
    void TellRenderers();

    MeshPtr _mesh;
};

/// Draws a mesh at its node, sub-mesh k with material k.
class Renderer : public NodeComponent
{
    Q_OBJECT

public:
    ~Renderer() override;

    /// The mesh as it is drawn, in the node's space; may be null.
    virtual MeshPtr DrawnMesh() const = 0;

    /// The node's position alone when there is no mesh.
    virtual Bounds WorldBounds() const;

    /// The materials as they are, perhaps shared with other renderers.
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    /// Materials of this renderer alone, copied on first use and named "<name> (Instance)".
    const std::vector<MaterialPtr>& Materials();

protected:
    explicit Renderer(std::vector<MaterialPtr> materials);

    void OnLiveChanged() override;
    void OnMoved() override;
    void Announce();

private:
    friend class MeshFilter;

    std::vector<MaterialPtr> _materials;
    bool _ownsMaterials = false;
};

/// Draws the mesh of the node's MeshFilter.
class MeshRenderer final : public Renderer
{
    Q_OBJECT

public:
    explicit MeshRenderer(std::vector<MaterialPtr> materials = {});

    MeshPtr DrawnMesh() const override;

private:
    NodeComponent* CopyTo(Node& clone) const override;
};

/// Draws a mesh that bends with its bones.
class SkinnedMeshRenderer final : public Renderer
{
    Q_OBJECT

public:
    struct Bone
    {
        QPointer<Node> node;
        Mat4 inverseBind{1};
    };

    SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials, std::vector<Bone> bones = {});
    ~SkinnedMeshRenderer() override;

    /// The same object for as long as no bone moves against the node.
    MeshPtr DrawnMesh() const override;
    /// Around the drawn points themselves, as the bones place them in the world.
    Bounds WorldBounds() const override;

private:
    NodeComponent* CopyTo(Node& clone) const override;

    MeshPtr _mesh;
    std::vector<Bone> _bones;
    mutable std::vector<Mat4> _pose;
    mutable MeshPtr _posedMesh;
};

/// The world box around the renderers of a node and its active descendants; the zero box without any.
Bounds EncapsulateBounds(Node& root);

/// What lies behind the node is what is seen there: every surface that its renderer draws, or where that draws nothing
/// the renderers below it, is blended in with less than half of its colour.
bool IsDrawnSeeThrough(Node& node);

/// Gives the node a MeshFilter and a MeshRenderer, with a plain material unless one is given.
MeshRenderer* AddMesh(Node& node, MeshPtr mesh, MaterialPtr material = {});

} // namespace movra
