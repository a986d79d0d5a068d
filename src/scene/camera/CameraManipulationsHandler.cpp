/*
 * Turns gestures and keys into camera motion around a target point. Handlers change the camera,
 * `_targetPosition` or `_targetDistance`, and LateTick then brings the camera to that distance or
 * back into the room. An automation suspends this last step, while its owner places the camera
 * through SetCameraState. Manual input ends the automation unless it locked the controls, and
 * CameraManuallyMoved follows each manual step.
 */
#include "scene/camera/CameraManipulationsHandler.h"

#include "core/log/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/World.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/camera/TouchGesturesTracker.h"

#include <cmath>

namespace movra::scene {
namespace {

constexpr double ZOOM_SPEED_MULTIPLICATIVE = 1.15;
constexpr double BOUNCE_DISTANCE = 0.25;
constexpr double BOUNCE_SPEED = 1;
constexpr double CAMERA_FOLLOW_SPEED = 9;
constexpr double LIMIT_RANGE = 45;
const Vec2 START_YAW_AND_PITCH{30, 5};

double StepShare(double ratePerSecond)
{
    // The cap lets a long frame land on the goal instead of passing it: 0.2 s at rate 9 would give
    // 1.8.
    return std::clamp(FrameLoop::Instance().DeltaTime() * ratePerSecond, 0.0, 1.0);
}

double KeyAxis(Qt::Key positive, Qt::Key negative)
{
    return (Input::GetKey(positive) ? 1 : 0) - (Input::GetKey(negative) ? 1 : 0);
}

} // namespace

CameraManipulationsHandler::CameraManipulationsHandler(Camera& camera, TouchGesturesTracker& tracker)
    : _camera(camera), _tracker(&tracker)
{}

std::optional<BuiltInCamera> CameraManipulationsHandler::FindBuiltInCamera(Node& root)
{
    BuiltInCamera found;
    for (Node* node : root.Subtree(Inactive::Include)) {
        // The target is tested first because its name contains "Camera" too. Of several matches
        // the last one wins.
        if (node->Name().contains("CameraTarget"))
            found.target = node;
        else if (node->Name().contains("Camera") && !node->Name().contains("CameraPath"))
            found.camera = node;
    }
    return found.camera && found.target ? std::optional(found) : std::nullopt;
}

void CameraManipulationsHandler::Init(Node& modelRoot)
{
    const Bounds model = OrvelCameraManager::EncapsulateBounds({&modelRoot});
    // The start pose uses `_modelExtends`, so this has to come first.
    AdjustSpeeds(model);
    TakeStartPose(modelRoot, model);
    if (const auto rooms = GetWorld().FindComponents<CameraBounds>(); !rooms.empty())
        _limitBounds = rooms.front()->Bounds()->WorldBounds();
}

void CameraManipulationsHandler::AdjustSpeeds(const Bounds& model)
{
    _modelExtends = glm::length(model.Extents());
    if (_modelExtends == 0) {
        // MoveByKeys divides by this value, so it must not stay zero.
        _modelExtends = 1;
        core::Log::Print(QString("ModelRoot diagonal is calculated to be zero. Setting to %1").arg(_modelExtends));
    }
    _wasdqeSpeed = 1.5 * _modelExtends;
    _minZoom = std::max(_modelExtends * 0.0001, 0.025);
    // For an extent of 4 the zoom runs from 0.025 to 400. The outer maximum keeps the upper limit
    // from falling below the lower one for tiny models, as std::clamp requires.
    _maxZoom = std::max(std::min(_modelExtends * 100, 1000.0), _minZoom);
    core::Log::Print(QString("Controll speed adjustments: map size:  %1, new wasd speed:  %2, zoom limits are: %3-%4")
                         .arg(_modelExtends, 0, 'f', 2)
                         .arg(_wasdqeSpeed, 0, 'f', 2)
                         .arg(_minZoom)
                         .arg(_maxZoom));
}

void CameraManipulationsHandler::TakeStartPose(Node& modelRoot, const Bounds& model)
{
    if (const auto builtIn = FindBuiltInCamera(modelRoot)) {
        SetCameraState(builtIn->camera->Position(), builtIn->target->Position());
        return;
    }
    // The fallback lies behind the centre along the view direction, so the camera is turned before
    // it is worked out.
    RotateCameraAround(START_YAW_AND_PITCH);
    const Vec3 fallback = model.Center() - CameraNode().Forward() * (2 * _modelExtends);
    SetCameraState(OrvelCameraManager::TryGetCameraPositionEncompasingBounds(_camera, model).value_or(fallback),
                   model.Center());
}

Vec3 CameraManipulationsHandler::CameraPosition() const
{
    return CameraNode().Position();
}

void CameraManipulationsHandler::SetCameraState(const Vec3& position, const Vec3& target)
{
    // Storing the distance along with the pose leaves FollowTarget nothing to correct afterwards.
    // The rotation limits start afresh around the new view, so SetCameraRotationLimits has to be
    // called after this.
    _targetDistance = glm::distance(position, target);
    _targetPosition = target;
    CameraNode().SetPosition(position);
    CameraNode().LookAt(target);
    _limitAnchor = CameraNode().Rotation();
    _limitRange = LIMIT_RANGE;
}

void CameraManipulationsHandler::RotateCameraAround(const Vec2& angles)
{
    Node& camera = CameraNode();
    // Yaw turns about the world's up axis and pitch about the camera's own right axis, which keeps
    // the horizon level.
    Quat rotation = glm::normalize(AngleAxis(angles.x, AxisUp) * camera.Rotation() * AngleAxis(angles.y, AxisRight));
    if (_cameraRotationIsLimited)
        rotation = RotateTowards(_limitAnchor, rotation, _limitRange);
    // The actual distance is kept, not `_targetDistance`, so turning does not make a zoom under
    // way jump.
    const double distance = glm::distance(camera.Position(), _targetPosition);
    camera.SetRotation(rotation);
    camera.SetPosition(_targetPosition - camera.Forward() * distance);
}

void CameraManipulationsHandler::SetCameraRotationLimits(const Vec3& anchorAngles, double range)
{
    _limitAnchor = FromEuler(anchorAngles);
    _limitRange = range;
}

CancellationToken CameraManipulationsHandler::StartAutomatingCamera(bool lockManualControls)
{
    // Whoever hears of the end of one automation may start another.
    while (_automation)
        ReturnManualControl();
    // Set only after the loop, since ReturnManualControl clears the lock.
    _manualControlsLocked = lockManualControls;
    return _automation.emplace().Token();
}

void CameraManipulationsHandler::ReturnManualControl()
{
    _manualControlsLocked = false;
    // The member is emptied before the cancellation is heard, so an automation started by a
    // listener is not wiped out.
    if (auto automation = std::exchange(_automation, std::nullopt))
        automation->Cancel();
}

template <class... Arguments>
void CameraManipulationsHandler::Follow(void (TouchGesturesTracker::*gesture)(Arguments...), auto handler)
{
    connect(_tracker, gesture, this, [this, handler](Arguments... arguments) {
        // A locked gesture is dropped whole. Otherwise the automation ends before the handler
        // moves anything, and listeners are told once the move is made.
        if (_manualControlsLocked)
            return;
        ReturnManualControl();
        handler(arguments...);
        emit CameraManuallyMoved();
    });
}

void CameraManipulationsHandler::OnEnable()
{
    using Tracker = TouchGesturesTracker;
    // OnDisable has to undo these connections, or enabling again would handle each gesture twice.
    Follow(&Tracker::Swiped, [this](const Vec2& delta) { OnSwipe(delta); });
    Follow(&Tracker::Pinched, [this](double change, const Vec2&) { OnPinchZoom(change); });
    Follow(&Tracker::ScrollZoomed, [this](double notches, const Vec2&) { OnScrollZoom(notches); });
    Follow(&Tracker::Moved, [this](const Vec2& position, const Vec2& delta) { OnMove(position, delta); });
    Follow(&Tracker::DoubleClicked, [this] { emit DoubleClicked(); });
    // Connected directly, so a click on the background neither ends an automation nor is held back
    // by the lock.
    connect(_tracker, &Tracker::BackgroundClicked, this, &CameraManipulationsHandler::BackgroundClicked);
}

void CameraManipulationsHandler::OnDisable()
{
    if (_tracker)
        _tracker->ClearListeners();
}

void CameraManipulationsHandler::OnDestroy()
{
    // Cancels the token, so its holder does not go on believing that it drives the camera.
    ReturnManualControl();
}

void CameraManipulationsHandler::OnSwipe(const Vec2& delta)
{
    const Vec2 signs = rotateSettings.InverseValue();
    // A swipe across the full width is a whole turn, one over the full height half a turn: 320 of
    // 1280 pixels give 90 degrees. The signs swap places because sideways swipes turn about the
    // vertical axis.
    RotateCameraAround(delta / GetWorld().ScreenSize() * Vec2(360 * signs.y, 180 * signs.x));
}

void CameraManipulationsHandler::OnScrollZoom(double notches)
{
    // Only the wanted distance changes; FollowTarget moves the camera. One notch takes 10 to about
    // 8.7, and the opposite notch takes it back.
    _targetDistance = std::clamp(_targetDistance * std::pow(ZOOM_SPEED_MULTIPLICATIVE, -notches), _minZoom, _maxZoom);
}

void CameraManipulationsHandler::OnPinchZoom(double change)
{
    const double closest = 0.1 * _modelExtends;
    const double distance = _isMinDist ? closest : glm::distance(CameraPosition(), _targetPosition);
    // Within a tenth of the model's extent, pinching further in pushes the target ahead by a tenth
    // of the gap, so the camera can travel on through the model. Otherwise the step is
    // proportional to the distance, which slows the zoom close to the target.
    _isMinDist = change > 0 && distance <= closest;
    if (_isMinDist)
        _targetPosition -= 0.1 * (CameraPosition() - _targetPosition);
    else
        _targetDistance =
            std::clamp(_targetDistance - distance * pinchZoomSettings.InverseValue().x * change, 0.01, 80000.0);
}

void CameraManipulationsHandler::OnMove(const Vec2& position, const Vec2& delta)
{
    Node& camera = CameraNode();
    // Both rays meet the plane through the target that faces the camera. Shifting camera and
    // target by the difference keeps the grabbed point under the pointer, and leaves distance and
    // direction alone.
    const auto from = _camera.ScreenPointToRay(position - delta).HitPlane(_targetPosition, camera.Forward());
    const auto to = _camera.ScreenPointToRay(position).HitPlane(_targetPosition, camera.Forward());
    if (!from || !to)
        return;
    camera.SetPosition(camera.Position() + (*from - *to));
    _targetPosition += *from - *to;
}

void CameraManipulationsHandler::LateTick()
{
    // Keys come before the automation check because they may end the automation, and then this
    // frame already follows the target.
    if (!_manualControlsLocked && OrvelCameraManager::AreKeysAllowed())
        MoveByKeys();
    if (_automation)
        return;
    if (CheckOutOfBounds())
        BounceBack();
    else
        FollowTarget();
}

void CameraManipulationsHandler::MoveByKeys()
{
    const Vec3 keys{KeyAxis(Qt::Key_D, Qt::Key_A), KeyAxis(Qt::Key_E, Qt::Key_Q), KeyAxis(Qt::Key_W, Qt::Key_S)};
    if (keys == Vec3(0))
        return;
    ReturnManualControl();
    // Speed grows with the distance: at half the model's extent it is half of `_wasdqeSpeed`. Only
    // the target moves here, and the camera comes after it in FollowTarget.
    const double speed = std::clamp(_targetDistance / _modelExtends, 0.001, 3.0) * _wasdqeSpeed;
    _targetPosition += CameraNode().Rotation() * keys * (speed * FrameLoop::Instance().DeltaTime());
    emit CameraManuallyMoved();
}

bool CameraManipulationsHandler::CheckOutOfBounds()
{
    if (!_limitBounds)
        return false;
    // Once out, the camera has to come well inside before the bounce stops.
    const Bounds box = _limitBounds->Scaled(_wasOutOfBounds ? 0.9 : 1);
    // The target counts as well as the camera, so either one outside starts the bounce.
    _wasOutOfBounds = !box.Contains(CameraPosition()) || !box.Contains(_targetPosition);
    return _wasOutOfBounds;
}

void CameraManipulationsHandler::BounceBack()
{
    const Bounds box = _limitBounds->Scaled(1 - BOUNCE_DISTANCE);
    // In a room from -10 to 10 with the camera at 12, the smaller box ends at 7.5 and home is
    // 1.875, so the camera gets well past the 9 where the bounce stops.
    const Vec3 home = glm::mix(box.Center(), box.ClosestPoint(CameraPosition()), BOUNCE_DISTANCE);
    const double share = StepShare(BOUNCE_SPEED);
    SetCameraState(glm::mix(CameraPosition(), home, share),
                   glm::mix(_targetPosition, box.ClosestPoint(_targetPosition), share));
    emit CameraManuallyMoved();
}

void CameraManipulationsHandler::FollowTarget()
{
    Node& camera = CameraNode();
    const Vec3 wanted = _targetPosition - camera.Forward() * _targetDistance;
    // Closing a share of the gap per frame never quite ends, so within 0.00001 the camera rests
    // and the signal stops.
    if (SquaredLength(wanted - camera.Position()) < 1e-10)
        return;
    camera.SetPosition(glm::mix(camera.Position(), wanted, StepShare(CAMERA_FOLLOW_SPEED)));
    emit CameraManuallyMoved();
}

Node& CameraManipulationsHandler::CameraNode() const
{
    return *_camera.GetNode();
}

} // namespace movra::scene
