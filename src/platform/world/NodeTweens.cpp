/*
 * Animates a node's placement by pairing a getter and a setter of Node in one shared template.
 * World tweens go through the world setters, so each step is converted for the parent's placement
 * at that moment.
 */
#include "platform/world/NodeTweens.h"

#include "platform/world/Node.h"

namespace movra {

namespace {

Vec3 Blend(const Vec3& from, const Vec3& to, double t)
{
    return from + (to - from) * t;
}

Quat Blend(const Quat& from, const Quat& to, double t)
{
    return Slerp(from, to, t);
}

// The getter's type is left open because some return a value and others a reference. The start is
// read at the first step and kept: from 2 to 10, t = 0.25 gives 4. At t = 1 the target itself is
// set, free of rounding.
template <class Get, class T>
Tween TweenNode(Node* node, Get get, void (Node::*set)(const T&), const T& to, Duration duration)
{
    return Tween::Run(node, duration, [=, from = std::optional<T>()](double t) mutable {
        if (!from)
            from = (node->*get)();
        (node->*set)(t == 1 ? to : Blend(*from, to, t));
    });
}

} // namespace

Tween TweenPosition(Node* node, const Vec3& to, Duration duration)
{
    return TweenNode(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenRotation(Node* node, const Quat& to, Duration duration)
{
    return TweenNode(node, &Node::Rotation, &Node::SetRotation, to, duration);
}

Tween TweenLocalPosition(Node* node, const Vec3& to, Duration duration)
{
    return TweenNode(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenLocalRotation(Node* node, const Quat& to, Duration duration)
{
    return TweenNode(node, &Node::LocalRotation, &Node::SetLocalRotation, to, duration);
}

Tween TweenLocalScale(Node* node, const Vec3& to, Duration duration)
{
    return TweenNode(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

} // namespace movra
