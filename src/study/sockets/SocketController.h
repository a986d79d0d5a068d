#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/runtime/Duration.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/Node.h"

#include <QPointer>

namespace movra::study {

class SocketVisualStateController;

enum class ManipulationMode { Drag, Rotation, Zoom, Disabled };

/// Makes a part movable by hand and remembers where it belongs; released near that place, the part glides home.
class SocketController final : public NodeComponent, public IPointerHandler
{
    Q_OBJECT

public:
    static constexpr Duration SNAP_DURATION = 0.5;

    /// The part's pose now becomes its socket. Without a shader there is no ghost.
    void Init(std::optional<Material::Shading> shader, Camera* camera);

    void EnableHintMode(bool enable) { _noHintMode = !enable; }
    void SwitchManipulationMode(ManipulationMode mode) { _currentMode = mode; }
    void SetIsAttachedState(bool isAttached) { _isAttachedToSocket = isAttached; }
    void SetCamera(Camera* camera) { _camera = camera; }

    bool IsDraggaable() const override { return _currentMode == ManipulationMode::Drag; }
    bool IsInPlace() const { return _isAttachedToSocket; }
    bool IsGrabbed() const { return _isGrabbed; }
    bool IsSnapTweenRunning() const { return _isSnapTweenActive; }
    bool CanGrab() const { return IsDraggaable() && !_isSnapTweenActive; }

    /// Glides home, or back to where the part was last picked up, and then reports a release.
    /// Start the glides of nested parts parent first: each writes a world pose.
    void StartSnapAnimation(bool goHome);

    /// Glides home when the last drag step was near enough, and tells whether it was.
    bool SnapObjectToSocket();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

signals:
    /// Also raised when a part above this one is grabbed or released.
    void GrabbedStateChanged(movra::Node* part, bool isGrabbed);
    void OnMovementStartEvent();
    void OnMovementEndEvent();
    /// A drag step begins.
    void Processed();
    /// A drag step has moved the part.
    void ModelDragged();
    void OnAnimRoutineLoaded(bool isSnapping);

private:
    struct Pose
    {
        Vec3 position{0};
        Quat rotation = NoRotation;
    };

    /// A drag ends in the mode that it began in, whatever has been switched since.
    struct Gesture
    {
        int pointerId;
        ManipulationMode mode;
    };

    void OnAttached() override;
    Pose CurrentPose() const;
    bool IsOwnPointer(const PointerEvent& event) const;
    void BeginMoving(const PointerEvent& event);
    void FollowPointer(const Vec2& position);
    void UpdateSnapDistance();
    void Rotate(const Vec2& delta);
    void Zoom(const Vec2& delta);
    Vec3 PartCenter() const;
    void OnSnapComplete();
    void InvokeGrabbedStateChange(bool isGrabbed);

    SocketVisualStateController* _visualStateController = nullptr;
    QPointer<Camera> _camera;
    std::optional<Material::Shading> _shader;
    ManipulationMode _currentMode = ManipulationMode::Disabled;
    std::optional<Gesture> _gesture;
    Pose _socketPose;
    Pose _pickUpPose;
    double _rayDistance = 0;
    Vec3 _hitPointOffset{0};
    bool _isAttachedToSocket = true;
    bool _isGrabbed = false;
    bool _isInSnapDistance = false;
    bool _isSnapTweenActive = false;
    bool _noHintMode = false;
};

} // namespace movra::study
