#pragma once

#include "platform/runtime/Tween.h"
#include "platform/world/Math.h"

// Tweens that belong to their node and start from where it is when they first move. Tweens move in the order in which
// they were made, so make a parent's world tween before its child's.
namespace movra {

class Node;

Tween TweenPosition(Node* node, const Vec3& to, Duration duration);
Tween TweenRotation(Node* node, const Quat& to, Duration duration);
Tween TweenLocalPosition(Node* node, const Vec3& to, Duration duration);
Tween TweenLocalRotation(Node* node, const Quat& to, Duration duration);
Tween TweenLocalScale(Node* node, const Vec3& to, Duration duration);

} // namespace movra
