#pragma once

#include "platform/input/PointerEvent.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <optional>

namespace movra {

class Node;
class World;
struct Touch;

/// Hands what the interface leaves of each frame's pointer input to the 3D object under the pointer, else to the
/// background.
class PointerRouter : public QObject
{
public:
    explicit PointerRouter(World& world);

    /// The node whose handlers get the pointer where it hits no other handler.
    void SetBackground(Node* receiver);

    /// How far, in pixels, a press moves before it is a drag.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

    /// Any object there, hidden ones too, would be moved by a drag.
    bool IsOverDraggable(const Vec2& position) const;

    /// While `holder` lives, and until this is called again, the pointer goes to what is seen through an object drawn
    /// almost fully see-through, not to that object.
    void LookThroughClearObjectsFor(const QObject* holder) { _looksThroughFor = holder; }

private:
    struct Target
    {
        Node* node = nullptr;
        Vec3 point{0};
        double distance = 0;
    };
    struct Gesture
    {
        QPointer<Node> target;
        PointerEvent event;
        double pressTime = 0;
    };

    void Route();
    void RouteButton(Qt::MouseButton button);
    void RouteTouch(const Touch& touch);
    void RouteWheel();

    Gesture Press(PointerEvent event, double time);
    void Move(Gesture& gesture, QPointF position, QPointF delta) const;
    void Release(Gesture gesture, double time) const;
    Target TargetAt(const Vec2& position) const;

    World& _world;
    QPointer<Node> _background;
    QPointer<const QObject> _looksThroughFor;
    int _dragThreshold = 10;
    std::map<Qt::MouseButton, Gesture> _buttons;
    std::map<int, Gesture> _fingers;
    std::optional<Gesture> _lastPress;
};

} // namespace movra
