#pragma once

#include "platform/world/Math.h"
#include "platform/world/NodeComponent.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace movra {

class World;

/// Whether a search below a node enters the nodes that are switched off.
enum class Inactive { Skip, Include };

/// A named place in the 3D tree that carries components. Made by World::CreateNode, kept as a QPointer, ended by
/// Destroy.
class Node final : public QObject
{
    Q_OBJECT

public:
    enum class Keep { LocalPlacement, WorldPlacement };

    ~Node() override;

    World& GetWorld() const { return _world; }
    const QString& Name() const { return _name; }

    /// The names from below `root`, or from the top of the scene, down to this node, joined by "/".
    QString Path(const Node* root = nullptr) const;

    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    Node* CreateChild(const QString& name);

    /// Becomes the last child, and part of the parent's scene. Throws when the parent is in this node's subtree.
    void SetParent(Node* parent, Keep keep = Keep::LocalPlacement);

    /// True for `root` itself too.
    bool IsInSubtreeOf(const Node* root) const;
    int Depth() const;

    /// This node and all below it, depth first. Skipping looks at the nodes' own flags below this one.
    std::vector<Node*> Subtree(Inactive inactive = Inactive::Skip);

    /// Every descendant: the children first, then those of each child in the same way.
    std::vector<Node*> GetAllChildren() const;

    /// The first node of Subtree with exactly that name, or null.
    Node* Find(const QString& name, Inactive inactive = Inactive::Skip);

    /// Copies the subtree as "<name>(Clone)", with its meshes (shared), renderers and colliders, but no behaviours.
    Node* Clone(Node* parent) const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 Right() const { return Rotation() * AxisRight; }
    Vec3 Up() const { return Rotation() * AxisUp; }
    Vec3 Forward() const { return Rotation() * AxisForward; }

    /// Keeps the rotation when the target is the node's own position.
    void LookAt(const Vec3& target, const Vec3& up = AxisUp);
    void RotateAround(const Vec3& point, const Vec3& axis, double degrees);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return InverseAffine(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& local) const { return movra::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return movra::TransformPoint(WorldToLocal(), world); }

    /// Constructs a T from the arguments and attaches it; a behaviour wakes before this returns.
    template <class T, class... Arguments> T* AddComponent(Arguments&&... arguments)
    {
        auto* component = new T(std::forward<Arguments>(arguments)...);
        Attach(component);
        return component;
    }

    const std::vector<NodeComponent*>& Components() const { return _components; }

    /// The first component that is a T, which may be an interface; null without one.
    template <class T> T* GetComponent() const
    {
        for (NodeComponent* component : _components) {
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    template <class T> T* GetOrAddComponent()
    {
        T* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Those of this node and all below it, enabled or not, in the order of Subtree.
    template <class T> std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip)
    {
        std::vector<T*> found;
        for (const Node* node : Subtree(inactive))
            node->Collect(found);
        return found;
    }

    template <class T> T* GetComponentInChildren(Inactive inactive = Inactive::Skip)
    {
        for (const Node* node : Subtree(inactive)) {
            if (T* component = node->GetComponent<T>())
                return component;
        }
        return nullptr;
    }

    /// On this node or its nearest ancestor that has one.
    template <class T> T* GetComponentInParent() const
    {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }

private:
    friend class NodeComponent;
    friend class World;

    Node(World& world, QString name, Node* parent, QObject* owner);

    template <class T> void Collect(std::vector<T*>& found) const
    {
        for (NodeComponent* component : _components) {
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
    }

    std::vector<Node*>& Siblings();
    void Attach(NodeComponent* component);
    void AppendSubtree(std::vector<Node*>& nodes, Inactive inactive);
    Node* CloneAs(const QString& name, Node* parent) const;
    void RefreshActive();
    void UpdateActiveFlags(std::vector<QPointer<NodeComponent>>& affected);
    void MarkMoved();

    World& _world;
    Node* _parent;
    QString _name;
    std::vector<Node*> _children;
    std::vector<NodeComponent*> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    mutable bool _moved = true;
    /// Where the world lists it among the nodes whose components have yet to hear of a move, or -1.
    int _movedAt = -1;
    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
};

} // namespace movra
