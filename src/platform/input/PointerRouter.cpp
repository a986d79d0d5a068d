/*
 * Turns the button, touch and wheel state of each input step into IPointerHandler calls. A press
 * finds its target with a ray from the main camera and opens a gesture, kept by button or by
 * finger id. Later frames move that gesture until the release ends it, and its calls go to the
 * pressed node wherever the pointer has gone. The wheel has no gesture and goes to what is under
 * the pointer at the time.
 */
#include "platform/input/PointerRouter.h"

#include "platform/input/InputFrame.h"
#include "platform/input/InterfaceHitTest.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"

namespace movra {
namespace {

constexpr double MULTI_CLICK_SECONDS = 0.3;

IPointerHandler* AsHandler(NodeComponent* component)
{
    return component && component->IsLive() ? dynamic_cast<IPointerHandler*>(component) : nullptr;
}

bool IsDraggable(NodeComponent* component)
{
    const IPointerHandler* handler = AsHandler(component);
    return handler && handler->IsDraggaable();
}

Node* NearestHandlingNode(Node* node)
{
    // A collider without a live handler passes the pointer up to its nearest ancestor that has
    // one; null means that none does.
    while (node && std::ranges::none_of(node->Components(), AsHandler))
        node = node->Parent();
    return node;
}

void Send(const Node* node, void (IPointerHandler::*notify)(const PointerEvent&), const PointerEvent& event)
{
    if (!node)
        return;
    // A handler may add or remove components.
    const std::vector<QPointer<NodeComponent>> components(node->Components().begin(), node->Components().end());
    // The copy holds QPointers, so a component that an earlier handler deleted reads as null here
    // and AsHandler skips it.
    for (NodeComponent* component : components) {
        if (IPointerHandler* handler = AsHandler(component))
            (handler->*notify)(event);
    }
}

} // namespace

PointerRouter::PointerRouter(World& world) : _world(world)
{
    connect(&FrameLoop::Instance(), &FrameLoop::InputStep, this, &PointerRouter::Route);
}

void PointerRouter::SetBackground(Node* receiver)
{
    _background = receiver;
}

bool PointerRouter::IsOverDraggable(const Vec2& position) const
{
    const Camera* camera = _world.MainCamera();
    if (!camera)
        return false;
    // Looks at all hits along the ray, so a draggable object counts even when another one stands
    // in front of it.
    for (const RayHit& hit : _world.RaycastAll(camera->ScreenPointToRay(position))) {
        if (const Node* node = NearestHandlingNode(hit.node);
            node && std::ranges::any_of(node->Components(), IsDraggable))
            return true;
    }
    return false;
}

void PointerRouter::Route()
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        RouteButton(button);
    for (const Touch& touch : Input::Touches())
        RouteTouch(touch);
    RouteWheel();
}

void PointerRouter::RouteButton(Qt::MouseButton button)
{
    const double time = InputFrame::Current().ButtonTime;
    if (const auto held = _buttons.find(button); held != _buttons.end()) {
        // Moving comes first, so that the release carries this frame's position and a last drag
        // step is sent before the drag ends.
        Move(held->second, Input::MousePosition(), Input::MouseDelta());
        // A second press ends a gesture whose release got lost.
        if (Input::GetMouseButtonUp(button) || Input::GetMouseButtonDown(button))
            Release(_buttons.extract(held).mapped(), time);
    }
    // Runs after the release above, so one frame can end the old gesture of a button and start its
    // next.
    if (Input::GetMouseButtonDown(button) && !Input::WasMousePressedOnInterface())
        _buttons[button] = Press({.Button = button, .Position = ToVec2(Input::MousePosition())}, time);
}

void PointerRouter::RouteTouch(const Touch& touch)
{
    if (const auto held = _fingers.find(touch.Id); held != _fingers.end()) {
        Move(held->second, touch.Position, touch.Delta);
        if (touch.IsLifted())
            Release(_fingers.extract(held).mapped(), touch.Time);
    } else if (touch.Phase == TouchPhase::Began && !touch.BeganOnInterface) {
        // The right side of the assignment runs first, so the new finger is not yet in _fingers
        // when Press checks that the map is empty. A finger that began on the interface gets no
        // entry, and its later phases are ignored.
        _fingers[touch.Id] = Press({.PointerId = touch.Id, .Position = ToVec2(touch.Position)}, touch.Time);
    }
}

void PointerRouter::RouteWheel()
{
    if (Input::ScrollDelta() == 0 || InterfaceHitTest::IsOverInterface(Input::MousePosition()))
        return;
    PointerEvent event{.Position = ToVec2(Input::MousePosition()), .ScrollDelta = Input::ScrollDelta()};
    const Target target = TargetAt(event.Position);
    event.HitPoint = target.point;
    Send(target.node, &IPointerHandler::OnScroll, event);
}

PointerRouter::Gesture PointerRouter::Press(PointerEvent event, double time)
{
    const Target target = TargetAt(event.Position);
    // A finger that joins another is no second tap.
    const bool repeats = _lastPress && _fingers.empty() && _lastPress->target == target.node
                         && _lastPress->event.Button == event.Button
                         && time - _lastPress->pressTime < MULTI_CLICK_SECONDS;
    // The gap is measured from the previous press, not from the first: presses at 10.0, 10.2 and
    // 10.4 s on one target count 1, 2 and 3, and one at 10.8 s starts again at 1.
    event.ClickCount = repeats ? _lastPress->event.ClickCount + 1 : 1;
    event.PressPosition = event.Position;
    event.PressPoint = event.HitPoint = target.point;
    event.PressDistance = target.distance;

    _lastPress = Gesture{target.node, event, time};
    Send(target.node, &IPointerHandler::OnPointerDown, event);
    return *_lastPress;
}

void PointerRouter::Move(Gesture& gesture, QPointF position, QPointF delta) const
{
    PointerEvent& event = gesture.event;
    event.Position = ToVec2(position);
    event.Delta = ToVec2(delta);
    // Position and Delta are already updated, so a resting pointer leaves a zero Delta in the
    // gesture but calls no handler.
    if (delta.isNull())
        return;
    // With a threshold of 10, a press at (100, 100) that reaches (106, 108) has moved exactly 10
    // and becomes a drag. That frame sends both OnBeginDrag and OnDrag, and the gesture stays a
    // drag even if the pointer returns.
    if (!event.IsDragging && glm::distance(event.Position, event.PressPosition) >= _dragThreshold) {
        event.IsDragging = true;
        Send(gesture.target, &IPointerHandler::OnBeginDrag, event);
    }
    if (event.IsDragging)
        Send(gesture.target, &IPointerHandler::OnDrag, event);
}

// Takes a gesture that has already left its map, so the handlers called here run with that button
// or finger no longer held.
void PointerRouter::Release(Gesture gesture, double time) const
{
    PointerEvent& event = gesture.event;
    event.PressDuration = time - gesture.pressTime;
    // Only the point comes from the new ray; the calls still go to the node that was pressed.
    event.HitPoint = TargetAt(event.Position).point;
    Send(gesture.target, &IPointerHandler::OnPointerUp, event);
    if (event.IsDragging)
        Send(gesture.target, &IPointerHandler::OnEndDrag, event);
}

// Falls back on the background, with zero point and distance, when there is no camera, no hit, or
// no handler on the hit node and its ancestors.
PointerRouter::Target PointerRouter::TargetAt(const Vec2& position) const
{
    const Camera* camera = _world.MainCamera();
    if (!camera)
        return {_background};
    const Ray ray = camera->ScreenPointToRay(position);
    const auto hit = _looksThroughFor ? _world.RaycastSeen(ray) : _world.Raycast(ray);
    if (Node* node = hit ? NearestHandlingNode(hit->node) : nullptr)
        return {node, hit->point, hit->distance};
    return {_background};
}

} // namespace movra
