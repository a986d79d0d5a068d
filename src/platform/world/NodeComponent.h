#pragma once

#include <QObject>

namespace movra {

class Node;
class World;

/// Something a node carries; made by Node::AddComponent, it ends with its node at the latest.
/// A component that needs the life cycle (Start, Tick, ...) derives from NodeBehaviour.
class NodeComponent : public QObject
{
    Q_OBJECT

public:
    /// The kinds of component that the world keeps a list of.
    enum class Role { None, Camera, Light, Environment, Outline, Line, Count };

    ~NodeComponent() override;

    /// Null inside the constructor.
    Node* GetNode() const { return _node; }
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active with all its ancestors.
    bool IsLive() const { return _live; }

protected:
    explicit NodeComponent(Role role = Role::None);

    virtual void OnAttached() {}
    virtual void OnLiveChanged() {}

    /// The node's world placement changed. Heard when the world is next drawn or cast into (World::SendMoves), not
    /// again until that placement has been read. It must not end nodes, nor add or remove components.
    virtual void OnMoved() {}

    /// Adds the like of this component to a clone of its node; most components are not cloned.
    virtual NodeComponent* CopyTo(Node& /*clone*/) const { return nullptr; }

private:
    friend class Node;
    friend class World;

    void RefreshLive();

    Node* _node = nullptr;
    Role _role;
    bool _enabled = true;
    bool _live = false;
};

} // namespace movra
