/*
 * Owns the node tree's roots, answers rays and passes on moves. Moved nodes wait in `_moves` until
 * SendMoves tells their components; renderers among these queue themselves in `_movedRenderers`,
 * which then goes out as one signal. Rays send the waiting moves first, so that they meet the
 * colliders where the nodes are now.
 */
#include "platform/world/World.h"

#include "platform/runtime/SceneManager.h"
#include "platform/world/Camera.h"
#include "platform/world/ColliderSet.h"
#include "platform/world/PlaceList.h"
#include "platform/world/Renderer.h"

namespace movra {

World::World(SceneManager& scenes) : _scenes(scenes), _colliders(std::make_unique<ColliderSet>()) {}

World::~World()
{
    // The roots go while the lists they use still exist; QObject would delete its children only
    // after the members. The loop relies on each root taking itself out of `_roots`.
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
    // At least one pixel each way, because swipes are divided by this size.
    _screenSize = {std::max(size.x, 1.0), std::max(size.y, 1.0)};
}

std::optional<RayHit> World::Raycast(const Ray& ray) const
{
    SendMoves();
    const auto hits = _colliders->Cast(ray, ColliderSet::Hits::Nearest);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> World::RaycastAll(const Ray& ray) const
{
    SendMoves();
    return _colliders->Cast(ray, ColliderSet::Hits::All);
}

std::optional<RayHit> World::RaycastSeen(const Ray& ray) const
{
    const auto hits = RaycastAll(ray);
    if (hits.empty())
        return std::nullopt;
    // Hits come nearest first: with a faint pane at 2 and a wall at 5 the wall is returned, with
    // the pane alone the pane.
    const auto seen = std::ranges::find_if(hits, [](const RayHit& hit) { return !IsDrawnSeeThrough(*hit.node); });
    return seen != hits.end() ? *seen : hits.front();
}

void World::SendMoves() const
{
    // Each node is asked for some nodes ahead: first the node's list, then the list's contents, then the components.
    constexpr size_t AHEAD = 4;
    // Each stage reads what the one before it fetched. Node 12 gets stage 0 at i = 0, stage 1 at i
    // = 4 and stage 2 at i = 8, and is told at i = 12.
    const auto ask = [this](size_t index, int stage) {
        if (index >= _moves.size())
            return;
        const Node* node = _moves[index];
        if (stage == 0) {
            __builtin_prefetch(&node->_components);
            __builtin_prefetch(&node->_world);
        } else if (stage == 1) {
            __builtin_prefetch(static_cast<const void*>(node->_components.data()));
        } else {
            for (const NodeComponent* component : node->_components)
                __builtin_prefetch(component);
        }
    };
    for (size_t i = 0; i < 3 * AHEAD; ++i)
        ask(i, i < AHEAD ? 2 : i < 2 * AHEAD ? 1 : 0);
    // A component that hears of a move may move other nodes, which join the end of the list.
    for (size_t i = 0; i < _moves.size(); ++i) {
        ask(i + 3 * AHEAD, 0);
        ask(i + 2 * AHEAD, 1);
        ask(i + AHEAD, 2);
        Node* node = _moves[i];
        // Told nodes count as unlisted, so Unlist leaves the entries up to `i` alone. A waiting
        // node that is taken out is replaced by the last one, which is still ahead of `i`.
        node->_movedAt = -1;
        for (NodeComponent* component : node->_components)
            component->OnMoved();
    }
    _moves.clear();
    if (!_movedRenderers.empty()) {
        // Sending moves changes no placement, which is what keeps a ray const.
        emit const_cast<World*>(this)->RenderersMoved(_movedRenderers);
        _movedRenderers.clear();
    }
}

// `_moves` holds plain pointers, so a node must be taken out before it is deleted.
void World::Unlist(Node& node) const
{
    RemoveFromPlaceList(_moves, node, &Node::_movedAt);
}

} // namespace movra
