#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/world/NodeComponent.h"

#include <limits>

namespace movra::scene {

/// Turns releases on its node into clicks and double clicks. A click ends on the pixel where it began.
class SelectableObject final : public NodeComponent, public IPointerHandler
{
    Q_OBJECT
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

signals:
    void OnClick(movra::Node* object);
    void OnDoubleClick(const movra::Vec3& worldPoint);

private:
    double _lastPointerClickTime = -std::numeric_limits<double>::infinity();
    Vec2 _clickPoint{0};
};

} // namespace movra::scene
