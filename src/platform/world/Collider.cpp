/*
 * Ties colliders to the world's collider set, which casts the rays. Changes of liveness or ray
 * catching go to SetMember, and changes of place or shape to MarkMoved, so the set can refresh its
 * boxes at the next cast. The shapes answer Intersect in their node's space.
 */
#include "platform/world/Collider.h"

#include "platform/world/ColliderSet.h"
#include "platform/world/Renderer.h"
#include "platform/world/TriangleTree.h"

namespace movra {

Collider::~Collider()
{
    // The set holds plain pointers, so a collider has to leave it before it dies. Without a node
    // there is no world to ask.
    if (GetNode())
        GetWorld()._colliders->SetMember(*this, false);
}

Bounds Collider::WorldBounds() const
{
    return LocalBounds().Transformed(GetNode()->LocalToWorld());
}

void Collider::SetCatchesRays(bool catches)
{
    _catchesRays = catches;
    OnLiveChanged();
}

void Collider::OnLiveChanged()
{
    GetWorld()._colliders->SetMember(*this, IsLive() && _catchesRays);
}

void Collider::OnMoved()
{
    GetWorld()._colliders->MarkMoved(*this);
}

MeshCollider::MeshCollider(MeshPtr mesh)
{
    Keep(std::move(mesh));
}

void MeshCollider::SetMesh(MeshPtr mesh)
{
    Keep(std::move(mesh));
    // A new mesh changes the box just as a move does, so the set must recompute it.
    OnMoved();
}

void MeshCollider::Keep(MeshPtr mesh)
{
    _mesh = std::move(mesh);
    _bounds = _mesh ? _mesh->LocalBounds() : Bounds();
}

std::optional<double> MeshCollider::Intersect(const Vec3& origin, const Vec3& direction) const
{
    return _mesh ? _mesh->Tree().Intersect(origin, direction) : std::nullopt;
}

void MeshCollider::OnAttached()
{
    const auto* filter = GetNode()->GetComponent<MeshFilter>();
    // A mesh given beforehand wins over the filter's.
    if (!_mesh && filter)
        Keep(filter->GetMesh());
}

NodeComponent* MeshCollider::CopyTo(Node& clone) const
{
    return clone.AddComponent<MeshCollider>(_mesh);
}

BoxCollider::BoxCollider(const Vec3& center, const Vec3& size) : _box(Bounds::FromCenter(center, size)) {}

std::optional<double> BoxCollider::Intersect(const Vec3& origin, const Vec3& direction) const
{
    const auto [enter, leave] = BoxProbe(origin, direction).Span(_box);
    // From inside the box the line enters behind the origin, so enter is negative and there is no
    // hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

NodeComponent* BoxCollider::CopyTo(Node& clone) const
{
    return clone.AddComponent<BoxCollider>(_box.Center(), _box.Size());
}

BoxCollider* CameraBounds::Bounds() const
{
    return GetNode()->GetComponent<BoxCollider>();
}

void CameraBounds::OnAttached()
{
    // A box that was there already stops catching rays too.
    GetNode()->GetOrAddComponent<BoxCollider>()->SetCatchesRays(false);
}

} // namespace movra
