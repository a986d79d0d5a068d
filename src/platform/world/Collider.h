#pragma once

#include "platform/world/Mesh.h"
#include "platform/world/NodeComponent.h"

namespace movra {

/// A shape that follows its node and that rays hit from outside while it is live.
class Collider : public NodeComponent
{
    Q_OBJECT

public:
    ~Collider() override;

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

    /// Off for a collider that only marks out a space.
    void SetCatchesRays(bool catches);

protected:
    /// Where a ray in the node's space first enters the shape, in lengths of its direction.
    virtual std::optional<double> Intersect(const Vec3& origin, const Vec3& direction) const = 0;

    void OnLiveChanged() override;
    void OnMoved() override;

private:
    friend class ColliderSet;

    int _slot = -1;
    /// Where the set lists it as moved, or -1.
    int _staleAt = -1;
    bool _catchesRays = true;
};

/// The triangles of a mesh: the one given, else that of the node's MeshFilter when the collider is added.
class MeshCollider final : public Collider
{
    Q_OBJECT

public:
    explicit MeshCollider(MeshPtr mesh = {});

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);
    Bounds LocalBounds() const override { return _bounds; }

private:
    std::optional<double> Intersect(const Vec3& origin, const Vec3& direction) const override;
    void OnAttached() override;
    NodeComponent* CopyTo(Node& clone) const override;
    void Keep(MeshPtr mesh);

    MeshPtr _mesh;
    // A copy of the mesh's, so that a moved collider's box is refreshed without fetching the mesh from memory.
    Bounds _bounds;
};

/// A box in the node's space.
class BoxCollider final : public Collider
{
    Q_OBJECT

public:
    explicit BoxCollider(const Vec3& center = Vec3(0), const Vec3& size = Vec3(1));

    Bounds LocalBounds() const override { return _box; }

private:
    std::optional<double> Intersect(const Vec3& origin, const Vec3& direction) const override;
    NodeComponent* CopyTo(Node& clone) const override;

    Bounds _box;
};

/// Marks the node's box collider (added when missing) as the space that the camera stays in. That box catches no rays.
class CameraBounds final : public NodeComponent
{
    Q_OBJECT

public:
    BoxCollider* Bounds() const;

private:
    void OnAttached() override;
};

} // namespace movra
