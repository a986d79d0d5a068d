/*
 * Keeps the scene tree consistent: the child lists, the active flags and the cached world
 * matrices. Activity is pushed down at once, while matrices are only marked as outdated and
 * computed again when read. A change of parent touches all of these, so it reads the old placement
 * first and tells the components last. Nodes without a parent are listed by the world instead, and
 * Siblings hides that difference.
 */
#include "platform/world/Node.h"

#include "platform/runtime/Error.h"
#include "platform/world/World.h"

namespace movra {

Node::Node(World& world, QString name, Node* parent, QObject* owner)
    : QObject(owner),
      _world(world),
      _parent(parent),
      _name(std::move(name)),
      _activeInHierarchy(!parent || parent->_activeInHierarchy)
{
    Siblings().push_back(this);
}

Node::~Node()
{
    _world.Unlist(*this);
    // Left to QObject, they would end after this class has, and they still use it.
    while (!_children.empty())
        delete _children.front();
    // Each destructor takes its object out of the list, which is what ends these loops.
    while (!_components.empty())
        delete _components.back();
    auto& siblings = Siblings();
    siblings.erase(std::ranges::find(siblings, this));
}

std::vector<Node*>& Node::Siblings()
{
    return _parent ? _parent->_children : _world._roots;
}

// When `root` is not above this node, the path starts at the top of the scene. For A/B/C, root A
// gives "B/C".
QString Node::Path(const Node* root) const
{
    return _parent && _parent != root ? _parent->Path(root) + '/' + _name : _name;
}

Node* Node::CreateChild(const QString& name)
{
    return _world.CreateNode(name, this);
}

void Node::SetParent(Node* parent, Keep keep)
{
    if (parent && parent->IsInSubtreeOf(this))
        throw Error("Node " + _name + " cannot be placed below itself");

    // Both are copied now, as they depend on the parent that is about to change.
    const Mat4 placement = LocalToWorld();
    const Quat rotation = Rotation();
    const Node* top = this;
    while (top->_parent)
        top = top->_parent;

    // A node without a parent still needs a QObject owner; taking that of its old top node keeps
    // it in the same scene.
    setParent(parent ? parent : top->parent());
    // Siblings follows _parent, so this must run before the assignment and the push after it.
    // Giving the same parent again moves the node to the end.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();

    if (keep == Keep::WorldPlacement) {
        const Mat4 local = parent ? parent->WorldToLocal() * placement : placement;
        // The rotation goes first, because the scale is measured along its axes. The dot products
        // keep the sign of a mirrored axis and drop any shear. Below a parent of scale 2, a world
        // scale of 1 becomes 0.5.
        SetRotation(rotation);
        SetLocalPosition(local[3]);
        SetLocalScale({glm::dot(Vec3(local[0]), _rotation * AxisRight), glm::dot(Vec3(local[1]), _rotation * AxisUp),
                       glm::dot(Vec3(local[2]), _rotation * AxisForward)});
    }
    // Comes last, since components may react by changing the tree and should find the placement
    // finished.
    RefreshActive();
}

bool Node::IsInSubtreeOf(const Node* root) const
{
    return this == root || (_parent && _parent->IsInSubtreeOf(root));
}

int Node::Depth() const
{
    return _parent ? _parent->Depth() + 1 : 0;
}

std::vector<Node*> Node::Subtree(Inactive inactive)
{
    std::vector<Node*> nodes;
    AppendSubtree(nodes, inactive);
    return nodes;
}

void Node::AppendSubtree(std::vector<Node*>& nodes, Inactive inactive)
{
    // This node is included even when it is switched off itself.
    nodes.push_back(this);
    for (Node* child : _children) {
        if (child->_activeSelf || inactive == Inactive::Include)
            child->AppendSubtree(nodes, inactive);
    }
}

// Not level by level: if B holds D, D holds E, and C holds F, the order is B, C, D, E, F. Inactive
// nodes are included.
std::vector<Node*> Node::GetAllChildren() const
{
    std::vector<Node*> nodes = _children;
    for (const Node* child : _children)
        std::ranges::copy(child->GetAllChildren(), std::back_inserter(nodes));
    return nodes;
}

Node* Node::Find(const QString& name, Inactive inactive)
{
    const auto nodes = Subtree(inactive);
    const auto found = std::ranges::find(nodes, name, &Node::Name);
    return found == nodes.end() ? nullptr : *found;
}

Node* Node::Clone(Node* parent) const
{
    // Otherwise the clone could join a child list that CloneAs is still walking through.
    if (parent && parent->IsInSubtreeOf(this))
        throw Error("Node " + _name + " cannot be cloned below itself");
    return CloneAs(_name + "(Clone)", parent);
}

Node* Node::CloneAs(const QString& name, Node* parent) const
{
    Node* clone = _world.CreateNode(name, parent);
    // A new node starts out marked as moved, so these fields can be set without MarkMoved.
    clone->_position = _position;
    clone->_rotation = _rotation;
    clone->_scale = _scale;
    // Set before the components are copied, so that those of an inactive clone do not go live in
    // between.
    clone->SetActive(_activeSelf);
    for (const NodeComponent* component : _components) {
        if (NodeComponent* copy = component->CopyTo(*clone))
            copy->SetEnabled(component->IsEnabled());
    }
    for (const Node* child : _children)
        child->CloneAs(child->_name, clone);
    return clone;
}

void Node::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive()
{
    // All flags change before any component hears of it, as a behaviour may answer by changing the tree.
    std::vector<QPointer<NodeComponent>> affected;
    UpdateActiveFlags(affected);
    // A component may be deleted by the reaction of an earlier one; its QPointer is then null.
    for (const auto& component : affected) {
        if (component)
            component->RefreshLive();
    }
}

void Node::UpdateActiveFlags(std::vector<QPointer<NodeComponent>>& affected)
{
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // What lies below depends on this node only through this flag, so an unchanged flag ends the
    // walk.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (Node* child : _children)
        child->UpdateActiveFlags(affected);
}

void Node::SetLocalPosition(const Vec3& position)
{
    if (std::exchange(_position, position) != position)
        MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation)
{
    if (rotation == _rotation)
        return;
    // Normalising what is already of length 1 would make a recorded rotation differ from itself when put back.
    _rotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-12 ? rotation : glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(_scale, scale) != scale)
        MarkMoved();
}

// Multiplies rotations only, so scale and shear of the ancestors have no effect.
Quat Node::Rotation() const
{
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetPosition(const Vec3& position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation)
{
    // The conjugate is the inverse here because stored rotations have length 1.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(const Vec3& target, const Vec3& up)
{
    const Vec3 forward = target - Position();
    if (glm::length(forward) > 1e-9)
        SetRotation(LookRotation(forward, up));
}

void Node::RotateAround(const Vec3& point, const Vec3& axis, double degrees)
{
    const Quat turn = AngleAxis(degrees, axis);
    // The axis is in world space. A node at (1, 0, 0) turned by 90 about the up axis through the
    // origin moves to (0, 0, -1).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Mat4& Node::LocalToWorld() const
{
    if (_moved) {
        const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _moved = false;
    }
    return _localToWorld;
}

void Node::MarkMoved()
{
    // Reading a placement refreshes all its ancestors, so everything below a marked node is marked already.
    if (std::exchange(_moved, true))
        return;
    // The components hear of it when the world is next drawn or cast into, all moved parts together.
    if (_movedAt < 0 && !_components.empty()) {
        // The index also marks the node as listed, so it is not added twice.
        _movedAt = int(_world._moves.size());
        _world._moves.push_back(this);
    }
    for (Node* child : _children)
        child->MarkMoved();
}

void Node::Attach(NodeComponent* component)
{
    component->setParent(this);
    component->_node = this;
    _components.push_back(component);
    // The node and its list are set by now, so OnAttached can use them. RefreshLive follows, so a
    // component is attached before it hears that it is live.
    component->OnAttached();
    component->RefreshLive();
}

} // namespace movra
