#pragma once

#include "platform/runtime/Cancellation.h"
#include "platform/world/Bounds.h"
#include "platform/world/NodeBehaviour.h"

#include <QPointer>

#include <optional>

namespace movra {
class Camera;
}

namespace movra::scene {

class TouchGesturesTracker;

/// Which way a gesture moves the camera.
struct ModelManipulationSettings
{
    bool InverseDirectionXAxis = false;
    bool InverseDirectionYAxis = false;

    Vec2 InverseValue() const { return {InverseDirectionXAxis ? -1 : 1, InverseDirectionYAxis ? -1 : 1}; }
};

/// The nodes by which a model says where the camera stands and what it looks at.
struct BuiltInCamera
{
    Node* camera = nullptr;
    Node* target = nullptr;
};

/// The orbit camera: it circles a target, follows gestures and keys, and stays inside the location.
/// An automation owns the pose until its token is cancelled, which any manual input does.
class CameraManipulationsHandler final : public NodeBehaviour
{
    Q_OBJECT
public:
    CameraManipulationsHandler(Camera& camera, TouchGesturesTracker& tracker);

    /// The last node named like "Camera" and the last named like "CameraTarget"; nothing unless both exist.
    static std::optional<BuiltInCamera> FindBuiltInCamera(Node& root);

    /// Fits the speeds to the model's size and takes the start pose.
    void Init(Node& modelRoot);

    Camera& GetCamera() const { return _camera; }
    Vec3 CameraPosition() const;
    Vec3 CameraTarget() const { return _targetPosition; }
    /// A camera or a target outside the location's limits is pushed back in.
    bool IsWithinLimits(const Vec3& point) const { return !_limitBounds || _limitBounds->Contains(point); }
    bool CameraIsAnimated() const { return _automation.has_value(); }

    /// Also makes this the pose that the rotation limit is measured from.
    void SetCameraState(const Vec3& position, const Vec3& target);
    /// `angles` are yaw and pitch in degrees.
    void RotateCameraAround(const Vec2& angles);
    void SetCameraRotationLimited(bool limited) { _cameraRotationIsLimited = limited; }
    void SetCameraRotationLimits(const Vec3& anchorAngles, double range);

    /// Cancels the running automation first.
    CancellationToken StartAutomatingCamera(bool lockManualControls);
    void ReturnManualControl();

    ModelManipulationSettings rotateSettings;
    ModelManipulationSettings pinchZoomSettings;

signals:
    /// Not raised by automations.
    void CameraManuallyMoved();
    void DoubleClicked();
    void BackgroundClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateTick() override;

    template <class... Arguments> void Follow(void (TouchGesturesTracker::*gesture)(Arguments...), auto handler);
    void OnSwipe(const Vec2& delta);
    void OnScrollZoom(double notches);
    void OnPinchZoom(double change);
    void OnMove(const Vec2& position, const Vec2& delta);

    void AdjustSpeeds(const Bounds& model);
    void TakeStartPose(Node& modelRoot, const Bounds& model);
    void MoveByKeys();
    bool CheckOutOfBounds();
    void BounceBack();
    void FollowTarget();
    Node& CameraNode() const;

    Camera& _camera;
    QPointer<TouchGesturesTracker> _tracker;
    std::optional<CancellationSource> _automation;
    bool _manualControlsLocked = false;

    Vec3 _targetPosition{0};
    double _targetDistance = 0;
    double _modelExtends = 1;
    double _wasdqeSpeed = 5;
    double _minZoom = 0.05;
    double _maxZoom = 1000;
    bool _isMinDist = false;

    bool _cameraRotationIsLimited = false;
    Quat _limitAnchor = NoRotation;
    double _limitRange = 45;

    std::optional<Bounds> _limitBounds;
    bool _wasOutOfBounds = false;
};

} // namespace movra::scene
