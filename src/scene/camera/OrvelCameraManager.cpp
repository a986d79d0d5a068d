/*
 * Moves the camera for features, by single moves between two poses and by an endless fly-around,
 * and reports when the view starts and stops moving. Automations begin in BeginAutomation, which
 * takes the camera from whatever held it, and poses are written through the handler, not on the
 * node. The token obtained there decides ownership: once it is cancelled, its automation must not
 * hand back control, as a newer one may hold the camera. FixedTick drives the fly-around, while
 * Tick samples the camera node and so notices manual movement too.
 */
#include "scene/camera/OrvelCameraManager.h"

#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Tween.h"
#include "platform/system/IPreferences.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/SpriteSwitcher.h"
#include "ui/controls/InputField.h"

#include <cmath>

namespace movra::scene {
namespace {

constexpr double TIMER_LIMIT = 0.05;
constexpr double LOOK_AT_SECONDS = 0.25;
constexpr double SAME_PLACE = 0.0001;
constexpr double TINY_COLLIDER = 0.01;
constexpr double CLEARANCE = 0.01;
constexpr double FLY_RATE = 0.2;

// An empty optional means no box yet, so the first box is taken as it is and not merged with a
// default one.
void Grow(std::optional<Bounds>& box, const Bounds& more)
{
    if (box)
        box->Encapsulate(more);
    else
        box = more;
}

} // namespace

bool OrvelCameraManager::AreKeysAllowed()
{
    return canMove && !ui::KeyboardFocus::IsTyping();
}

Bounds OrvelCameraManager::EncapsulateBounds(const std::vector<Node*>& objects)
{
    std::optional<Bounds> box;
    for (Node* object : objects) {
        for (const Collider* collider : object->GetComponentsInChildren<Collider>()) {
            const Bounds bounds = collider->WorldBounds();
            // The first collider counts whatever its size; after it, those with a diagonal of 0.01
            // or less are skipped.
            if (!box || glm::length(bounds.Size()) > TINY_COLLIDER)
                Grow(box, bounds);
        }
    }
    if (box && glm::length(box->Size()) != 0)
        return *box;

    // Colliders that gave no box, or one without size, are dropped entirely before the renderers
    // are measured, so a point-sized collider cannot stretch the result.
    box.reset();
    for (Node* object : objects)
        Grow(box, movra::EncapsulateBounds(*object));
    return box.value_or(Bounds());
}

// For 60 degrees and a radius of 1 the distance is 1 / sin(30) = 2. Near 180 degrees, or with a
// radius of 0, the camera would touch the sphere, so it is kept 0.01 outside. An angle of 0 gives
// an infinite distance or NaN, which the caller has to check for.
double OrvelCameraManager::CalcFinalDistance(double fieldOfView, const Bounds& box)
{
    // From there the sphere around the box touches the edges of the cone of that angle.
    const double radius = glm::length(box.Extents());
    const double distance = radius / std::sin(glm::radians(fieldOfView / 2));
    return distance - radius < CLEARANCE ? radius + CLEARANCE : distance;
}

std::optional<Vec3> OrvelCameraManager::TryGetCameraPositionEncompasingBounds(const Camera& camera, const Bounds& box)
{
    // A view narrower than it is high sees less from side to side than from top to bottom.
    const Vec2& view = camera.GetWorld().ScreenSize();
    // The tangent of the half angle scales with the aspect ratio, not the angle itself. At 60
    // degrees and a view half as wide as high this gives about 32.2 degrees, and the camera stands
    // 3.6 radii away instead of 2.
    const double horizontal =
        2 * glm::degrees(std::atan(std::tan(glm::radians(camera.fieldOfView / 2)) * view.x / view.y));
    const double distance = CalcFinalDistance(std::min(camera.fieldOfView, horizontal), box);
    if (!std::isfinite(distance))
        return std::nullopt;
    return box.Center() - camera.GetNode()->Forward() * distance;
}

// The amplitude drifts between about 0.71 and 0.79 degrees. With a tilt of 10 degrees offLevel is
// about 0.11, so a pitch towards level is multiplied by 1.11 and one away from it by 0.89; at 90
// degrees the factors are 1.75 and 0.25. That pulls the view back to level the more it has tilted.
// The modulo turns -10 into 350, so both sides of level are treated alike.
Vec2 OrvelCameraManager::RotateAnglesOnTimer(const Vec3& eulerAngles, double timer)
{
    const double amplitude = 7.5 * 2 / (20 - std::cos(2 * timer));
    const double pitch = std::sin(3 * timer) * amplitude / 2;

    // A tilt back towards level is amplified, one further away from it damped.
    const double tilt = glm::mod(eulerAngles.x, 360.0);
    const double towardsLevel = (pitch >= 0) != (tilt < 180) ? 1 : -1;
    const double offLevel = 1 - std::pow((tilt - 180) / 180, 2);
    return {std::cos(timer) * amplitude, pitch * (1 + towardsLevel * offLevel)};
}

OrvelCameraManager::OrvelCameraManager(const Rig& rig) : _rig(rig) {}

Node* OrvelCameraManager::GetCameraObject() const
{
    return GetCamera().GetNode();
}

Camera& OrvelCameraManager::GetCamera() const
{
    return _rig.handler.GetCamera();
}

Task<bool> OrvelCameraManager::FocusOnObjects(std::vector<Node*> objects, double duration, CancellationToken ct)
{
    const Bounds box = EncapsulateBounds(objects);
    const std::optional<Vec3> position = TryGetCameraPositionEncompasingBounds(GetCamera(), box);
    if (!position) {
        core::Log::Print("Couldn't calculate camera position for " + box.ToString());
        co_return false;
    }

    auto& handler = _rig.handler;
    const bool isThere = glm::distance(handler.CameraPosition(), *position) < SAME_PLACE
                         && glm::distance(handler.CameraTarget(), box.Center()) < SAME_PLACE;
    // Here the pose is set at once: no automation begins and no transition signals are raised.
    if (duration == 0 || isThere) {
        handler.SetCameraState(*position, box.Center());
        co_return true;
    }
    Task<bool> move = AutomateCameraTranslation(handler.CameraPosition(), *position, handler.CameraTarget(),
                                                box.Center(), duration, QEasingCurve::InOutCubic, ct);
    co_return co_await move;
}

Task<bool> OrvelCameraManager::FocusOnObject(Node* object, double duration, CancellationToken ct)
{
    return FocusOnObjects({object}, duration, std::move(ct));
}

Task<bool> OrvelCameraManager::ResetFocusToModel(double duration, CancellationToken ct)
{
    return FocusOnObject(GetModelRoot(), duration, std::move(ct));
}

Task<bool> OrvelCameraManager::LookAt(Node* object)
{
    return LookAt(EncapsulateBounds({object}).Center());
}

Task<bool> OrvelCameraManager::LookAt(Vec3 point)
{
    const Vec3 position = _rig.handler.CameraPosition();
    // Start and end position are the same, so only the target travels.
    return AutomateCameraTranslation(position, position, _rig.handler.CameraTarget(), point, LOOK_AT_SECONDS,
                                     QEasingCurve::Linear);
}

Task<bool> OrvelCameraManager::AutomateCameraTranslation(Vec3 startCamera, Vec3 endCamera, Vec3 startTarget,
                                                         Vec3 endTarget, double duration, QEasingCurve ease,
                                                         CancellationToken ct)
{
    const CancellationToken automation = BeginAutomation(ct);
    const auto step = [=, this, hasStarted = false](double progress) mutable {
        // The start is announced with the first step, not when the move is requested.
        if (!std::exchange(hasStarted, true))
            emit OnCameraTransitionStarted();
        const double t = std::clamp(progress, 0.0, 1.0);
        _rig.handler.SetCameraState(glm::mix(startCamera, endCamera, t), glm::mix(startTarget, endTarget, t));
    };
    // This runs whether the move finished or not. A cancelled token means that the camera has
    // already been given up, and returning control then would end the automation that took over.
    const Tween move = Tween::Run(this, duration, step).SetEase(std::move(ease)).OnKill([this, automation] {
        if (!automation.IsCancelled())
            _rig.handler.ReturnManualControl();
        emit OnCameraTransitionOver();
    });
    Task<bool> arrival = move.Finished();
    // The spawned wait belongs to the manager and carries the automation's token, so the move can
    // still be cancelled after the caller has dropped the returned task.
    Spawn(this, move.Finished(automation));
    return arrival;
}

Task<> OrvelCameraManager::StartFlyAround(CancellationToken ct)
{
    // This comes before BeginAutomation, so a request that is already cancelled does not interrupt
    // the automation in progress.
    if (ct.IsCancelled())
        co_return;
    const CancellationToken flight = BeginAutomation(ct);
    _flight = flight;
    FlyOneStep();
    const Promise<> ended;
    // Whoever takes the camera cancels the flight's token, which resolves the promise; the task
    // therefore lasts as long as the flight.
    const Registration end = flight.Register([ended] { ended.Resolve(); });
    co_await ended.Wait();
}

void OrvelCameraManager::StopAllCameraAnimations()
{
    _rig.handler.ReturnManualControl();
}

CancellationToken OrvelCameraManager::BeginAutomation(const CancellationToken& ct)
{
    // Manual controls stay unlocked, so a gesture or a key can end the automation.
    const CancellationToken automation = _rig.handler.StartAutomatingCamera(false);
    Spawn(this, EndAutomationWith(ct, automation));
    return automation;
}

// Both tokens are taken by value, because the coroutine outlives the call that spawned it. Waiting
// with the automation's token ties this watcher to its own automation.
Task<> OrvelCameraManager::EndAutomationWith(CancellationToken ct, CancellationToken automation)
{
    const Promise<> cancelled;
    const Registration watch = ct.Register([cancelled] { cancelled.Resolve(); });
    co_await cancelled.Wait(automation);
    _rig.handler.ReturnManualControl();
}

void OrvelCameraManager::FixedTick()
{
    if (_flight && !_flight->IsCancelled())
        FlyOneStep();
}

void OrvelCameraManager::FlyOneStep()
{
    // The timer is not reset between flights, so the next one resumes the sway where the last one
    // stopped.
    _flyTimer += FLY_RATE * FrameLoop::FIXED_STEP;
    _rig.handler.RotateCameraAround(RotateAnglesOnTimer(GetCameraObject()->EulerAngles(), _flyTimer));
}

void OrvelCameraManager::Tick()
{
    // The frame that reaches the limit only adds its time; the sample is taken in the next one.
    // Comparing poses some 0.05 apart, not frame by frame, keeps the signals from flickering.
    if (_timer < TIMER_LIMIT) {
        _timer += FrameLoop::Instance().DeltaTime();
        return;
    }
    _timer = 0;

    // Movement is a shift of at least 0.00001 or a turn of more than about 0.16 degrees. The
    // absolute value is needed because a quaternion and its negative are the same rotation.
    const Node* camera = GetCameraObject();
    const bool isMoving = SquaredLength(camera->Position() - _previousPosition) >= 1e-10
                          || std::abs(glm::dot(camera->Rotation(), _previousRotation)) <= 0.999999;
    _previousPosition = camera->Position();
    _previousRotation = camera->Rotation();
    if (isMoving == std::exchange(_previousFrameMovement, isMoving))
        return;
    if (isMoving)
        emit OnCameraMovementStartEvent();
    else
        emit OnCameraMovementStopEvent();
}

void OrvelCameraManager::OnDestroy()
{
    // Listeners that saw a start get a stop even if the camera is destroyed in motion; it is also
    // raised when the camera was still.
    emit OnCameraMovementStopEvent();
}

void OrvelCameraManager::SetCameraBackground(bool shouldHideFlatBackground, const QString& mapName)
{
    // The picture may arrive later, as its load is spawned and not awaited, while the clear mode
    // changes at once.
    Spawn(this, _rig.background.SwitchSpriteByName(shouldHideFlatBackground ? QString() : mapName));
    GetCamera().clearsToSky = shouldHideFlatBackground;
}

void OrvelCameraManager::DisableCameraLight()
{
    _rig.lights.SetActive(false);
}

void OrvelCameraManager::InitPostProcessOnCamera(const IPreferences& preferences)
{
    GetCamera().antialiasing = preferences.GetInt("APP_SETTINGS_QUALITY") > 0;
}

} // namespace movra::scene
