#pragma once

#include "platform/world/Node.h"

#include <array>
#include <memory>

namespace movra {

class Camera;
class Collider;
class ColliderSet;
class Renderer;
class SceneManager;

struct RayHit
{
    Collider* collider = nullptr;
    Node* node = nullptr;
    Vec3 point{0};
    double distance = 0;
};

/// The 3D nodes of all loaded scenes. It needs no window.
class World final : public QObject
{
    Q_OBJECT

public:
    explicit World(SceneManager& scenes);
    ~World() override;

    /// Without a parent the node belongs to the active scene, if there is one, and ends with it.
    Node* CreateNode(const QString& name, Node* parent = nullptr);

    /// A root that ends with `owner`, usually a Scene.
    Node* CreateRoot(const QString& name, QObject& owner);

    const std::vector<Node*>& Roots() const { return _roots; }
    std::vector<Node*> RootsOf(const QObject& owner) const;

    /// Searches every active node.
    template <class T> std::vector<T*> FindComponents() const
    {
        std::vector<T*> found;
        for (Node* root : _roots) {
            if (root->IsActiveSelf())
                std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
        }
        return found;
    }

    /// The live cameras, lights, environments, outlines or lines, oldest first, without a search.
    template <class T> std::vector<T*> Live() const
    {
        std::vector<T*> found;
        for (NodeComponent* component : _live[size_t(T::ListedAs)])
            found.push_back(static_cast<T*>(component));
        return found;
    }

    /// The camera that the view shows, which is the one that became live last; null without any.
    Camera* MainCamera() const;

    /// The window's size in pixels, whatever the render scale; 1280 × 720 until a view sets it.
    const Vec2& ScreenSize() const { return _screenSize; }
    void SetScreenSize(const Vec2& size);

    /// The nearest hit. Of colliders that coincide there, the one deepest in the tree wins.
    std::optional<RayHit> Raycast(const Ray& ray) const;

    /// One hit for each collider on the ray, nearest first, coinciding ones deepest first.
    std::vector<RayHit> RaycastAll(const Ray& ray) const;

    /// The nearest hit on what is seen along the ray: a node drawn almost fully see-through gives way to what lies
    /// behind it, unless nothing else is hit.
    std::optional<RayHit> RaycastSeen(const Ray& ray) const;

    /// Tells the components of the nodes that have moved since the last call; rays do so first, and so must a view
    /// before it draws.
    void SendMoves() const;

signals:
    /// It became live or stopped being so, or got another mesh or other materials.
    void RendererChanged(movra::Renderer* renderer);

    /// Live renderers whose node, or one above it, has moved; their meshes and materials are as they were. Sent
    /// together, once for all moves that SendMoves sends.
    void RenderersMoved(const std::vector<movra::Renderer*>& renderers);

    /// Raised from its destructor: only the address is still good.
    void RendererRemoved(movra::Renderer* renderer);

private:
    friend class Collider;
    friend class Node;
    friend class NodeComponent;
    friend class Renderer;

    void Unlist(Node& node) const;

    SceneManager& _scenes;
    std::vector<Node*> _roots;
    // Most moving parts are no longer in the processor's caches after a drawn frame. Told of their moves together, they
    // can be fetched from memory side by side instead of one after the other.
    mutable std::vector<Node*> _moves;
    mutable std::vector<Renderer*> _movedRenderers;
    std::array<std::vector<NodeComponent*>, size_t(NodeComponent::Role::Count)> _live;
    std::unique_ptr<ColliderSet> _colliders;
    Vec2 _screenSize{1280, 720};
};

} // namespace movra
