#include "platform/world/World.h"

#include "platform/runtime/SceneManager.h"
#include "platform/world/Camera.h"
#include "platform/world/ColliderSet.h"

namespace movra {

World::World(SceneManager& scenes) : _scenes(scenes), _colliders(std::make_unique<ColliderSet>()) {}

World::~World()
{
    while (!_roots.empty())
        delete _roots.back();
}

Node* World::CreateNode(const QString& name, Node* parent)
{
    if (parent)
        return new Node(*this, name, parent, parent);
    QObject* scene = _scenes.Active();
    return CreateRoot(name, scene ? *scene : *this);
}

Node* World::CreateRoot(const QString& name, QObject& owner)
{
    return new Node(*this, name, nullptr, &owner);
}

std::vector<Node*> World::RootsOf(const QObject& owner) const
{
    std::vector<Node*> roots;
    std::ranges::copy_if(_roots, std::back_inserter(roots), [&](const Node* root) { return root->parent() == &owner; });
    return roots;
}

Camera* World::MainCamera() const
{
    const auto& cameras = _live[size_t(Camera::ListedAs)];
    return cameras.empty() ? nullptr : static_cast<Camera*>(cameras.back());
}

void World::SetScreenSize(const Vec2& size)
{
    _screenSize = {std::max(size.x, 1.0), std::max(size.y, 1.0)};
}

std::optional<RayHit> World::Raycast(const Ray& ray) const
{
    const auto hits = _colliders->Cast(ray, ColliderSet::Hits::Nearest);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> World::RaycastAll(const Ray& ray) const
{
    return _colliders->Cast(ray, ColliderSet::Hits::All);
}

} // namespace movra
