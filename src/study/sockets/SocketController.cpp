/*
 * Turns pointer drags into movement of one part. Init stores the home pose, OnBeginDrag opens a
 * gesture for one pointer, OnDrag moves or turns the part by the current mode, and OnEndDrag
 * closes the gesture and lets a part near its socket glide home. Grabs and releases are reported
 * for the sockets of the whole subtree, since nested parts travel along. While a glide runs, the
 * part cannot be grabbed, and the release is reported on arrival.
 */
#include "study/sockets/SocketController.h"

#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Tween.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"
#include "study/sockets/SocketVisualStateController.h"

namespace movra::study {

namespace {

/// Between two screen points, so pixels across and world units in depth.
constexpr double SNAP_DISTANCE = 100;
// World units. Leaves room for rounding, since a world position need not come out exactly equal
// after a glide.
constexpr double IN_PLACE_DISTANCE = 1e-6;
constexpr double OBJECT_FOLLOW_SPEED = 1;
constexpr double ORBIT_DEGREES_PER_PIXEL = 0.5;
constexpr double ZOOM_PER_SCREEN_DIAGONAL = 2;

/// With Control held the left button pans the camera.
bool MovesParts(const PointerEvent& event)
{
    return event.Button == Qt::LeftButton && !Input::IsLeftControlHeld();
}

} // namespace

void SocketController::OnAttached()
{
    _visualStateController = GetNode()->GetOrAddComponent<SocketVisualStateController>();
}

void SocketController::Init(std::optional<Material::Shading> shader, Camera* camera)
{
    _shader = shader;
    _camera = camera;
    // Both poses start at home, so a glide back has a target even before the first pick-up.
    _socketPose = _pickUpPose = CurrentPose();
    _isAttachedToSocket = true;
}

SocketController::Pose SocketController::CurrentPose() const
{
    return {GetNode()->Position(), GetNode()->Rotation()};
}

bool SocketController::IsOwnPointer(const PointerEvent& event) const
{
    // One gesture belongs to one pointer, so a second finger on the same part neither moves it nor
    // ends the drag.
    return _gesture && _gesture->pointerId == event.PointerId && event.Button == Qt::LeftButton;
}

void SocketController::OnBeginDrag(const PointerEvent& event)
{
    if (MovesParts(event)) {
        if (_currentMode == ManipulationMode::Disabled || _gesture || !_camera)
            return;
        _gesture = Gesture{event.PointerId, _currentMode};
        if (_currentMode == ManipulationMode::Drag)
            BeginMoving(event);
    }
    // Stands after BeginMoving because a grab clears the attached flag: a part just lifted out of
    // its socket stores its pose here too, and it has not moved yet.
    if (!_isAttachedToSocket)
        _pickUpPose = CurrentPose();
}

void SocketController::BeginMoving(const PointerEvent& event)
{
    if (!_noHintMode && _shader)
        _visualStateController->Init(*_shader, _socketPose.position, _socketPose.rotation);
    // Raised even when a running glide prevents the grab, because OnEndDrag raises the end event
    // for every gesture that began as a drag, and the two must pair up.
    emit OnMovementStartEvent();
    if (!CanGrab())
        return;
    _rayDistance = event.PressDistance;
    // Keeps the pressed point under the pointer. With the part at x = 0 and the press at x = 1 the
    // offset is -1, so an unmoved pointer gives the part's own position as target.
    _hitPointOffset = GetNode()->Position() - event.PressPoint;
    _isAttachedToSocket = false;
    // Clears the result of an earlier drag, or a release without any drag step could send the part
    // home.
    _isInSnapDistance = false;
    InvokeGrabbedStateChange(true);
}

void SocketController::OnDrag(const PointerEvent& event)
{
    // Holding Control in mid-drag pauses the movement; OnEndDrag does not look at Control, so the
    // release still counts.
    if (!IsOwnPointer(event) || !MovesParts(event) || !_camera)
        return;
    emit Processed();
    if (_currentMode == ManipulationMode::Zoom)
        Zoom(event.Delta);
    else if (_currentMode == ManipulationMode::Rotation)
        Rotate(event.Delta);
    else if (_currentMode == ManipulationMode::Drag && _isGrabbed)
        FollowPointer(event.Position);
}

void SocketController::FollowPointer(const Vec2& position)
{
    const Vec3 current = GetNode()->Position();
    const Vec3 target = _camera->ScreenPointToRay(position).PointAt(_rayDistance) + _hitPointOffset;
    // Capped at 1, so that a step cannot shoot past the target. A share of 0.25 takes a part from
    // 0 to 2 when the target is 8.
    const double share = std::min(FrameLoop::Instance().Time() * OBJECT_FOLLOW_SPEED, 1.0);
    GetNode()->SetPosition(current + (target - current) * share);
    UpdateSnapDistance();
    emit ModelDragged();
}

void SocketController::UpdateSnapDistance()
{
    const Vec3 socket = _camera->WorldToScreenPoint(_socketPose.position);
    // At equal depth, 60 pixels across and 80 down make exactly 100, which still counts as near.
    _isInSnapDistance = glm::distance(socket, _camera->WorldToScreenPoint(GetNode()->Position())) <= SNAP_DISTANCE;
    if (!_noHintMode)
        _visualStateController->SwitchSocketVisualState(_isInSnapDistance ? SocketVisualState::Overlapping
                                                                          : SocketVisualState::Visible);
}

void SocketController::Rotate(const Vec2& delta)
{
    // The axis lies in the camera's plane, at right angles to the drag. A delta of (10, 0) gives
    // the camera-space axis (0, -10, 0) and a turn of 5 degrees.
    const Vec3 axis = _camera->GetNode()->Rotation() * Vec3(delta.y, -delta.x, 0);
    GetNode()->RotateAround(PartCenter(), axis, glm::length(delta) * ORBIT_DEGREES_PER_PIXEL);
    _isAttachedToSocket = false;
}

void SocketController::Zoom(const Vec2& delta)
{
    if (delta.y == 0)
        return;
    // On a screen of 1600 by 1200 the diagonal is 2000, so a drag of 100 pixels gives a step of
    // 0.1.
    const double length = ZOOM_PER_SCREEN_DIAGONAL * glm::length(delta) / glm::length(GetWorld().ScreenSize());
    const Vec3 center = PartCenter();
    const Vec3 moved = MoveTowards(center, _camera->GetNode()->Position(), delta.y > 0 ? -length : length);
    // The step is worked out for the centre and applied as a shift, because the node's origin may
    // lie elsewhere.
    GetNode()->SetPosition(GetNode()->Position() + moved - center);
    _isAttachedToSocket = false;
}

Vec3 SocketController::PartCenter() const
{
    const Renderer* own = GetNode()->GetComponent<Renderer>();
    return (own ? own->WorldBounds() : EncapsulateBounds(*GetNode())).Center();
}

void SocketController::OnEndDrag(const PointerEvent& event)
{
    if (!IsOwnPointer(event))
        return;
    const ManipulationMode mode = std::exchange(_gesture, std::nullopt)->mode;
    _visualStateController->SwitchSocketVisualState(SocketVisualState::Hidden);
    _isGrabbed = false;
    if (mode == ManipulationMode::Drag) {
        SnapObjectToSocket();
        emit OnMovementEndEvent();
    }
    // When a glide has begun, OnSnapComplete reports the release instead. Doing it here would have
    // the assembled flag computed while the part is still on its way.
    if (!_isSnapTweenActive)
        InvokeGrabbedStateChange(false);
}

bool SocketController::SnapObjectToSocket()
{
    if (_isInSnapDistance)
        StartSnapAnimation(true);
    return _isInSnapDistance;
}

void SocketController::StartSnapAnimation(bool goHome)
{
    // A second call during a glide changes nothing: the first target stands, even if the new one
    // differs.
    if (std::exchange(_isSnapTweenActive, true))
        return;
    emit OnAnimRoutineLoaded(true);
    const auto glide = [part = GetNode(), from = CurrentPose(), to = goHome ? _socketPose : _pickUpPose](double t) {
        part->SetPosition(glm::mix(from.position, to.position, t));
        part->SetRotation(Slerp(from.rotation, to.rotation, t));
    };
    Tween::Run(this, SNAP_DURATION, glide).SetEase(QEasingCurve::OutExpo).OnComplete([this] { OnSnapComplete(); });
}

void SocketController::OnSnapComplete()
{
    _isSnapTweenActive = false;
    emit OnAnimRoutineLoaded(false);
    // Nested parts have moved along, so their flags are worked out anew as well, from position
    // alone. This must precede the release signal, on which ManualAssembly reads IsInPlace.
    for (SocketController* socket : GetNode()->GetComponentsInChildren<SocketController>())
        socket->_isAttachedToSocket =
            glm::distance(socket->GetNode()->Position(), socket->_socketPose.position) < IN_PLACE_DISTANCE;
    InvokeGrabbedStateChange(false);
}

void SocketController::InvokeGrabbedStateChange(bool isGrabbed)
{
    _isGrabbed = isGrabbed;
    for (SocketController* socket : GetNode()->GetComponentsInChildren<SocketController>())
        emit socket->GrabbedStateChanged(socket->GetNode(), isGrabbed);
}

} // namespace movra::study
