#pragma once

#include "platform/runtime/Task.h"
#include "platform/world/Bounds.h"
#include "platform/world/NodeBehaviour.h"

#include <QEasingCurve>

#include <optional>

namespace movra {
class Camera;
class IPreferences;
} // namespace movra

namespace movra::scene {

class CameraManipulationsHandler;
class SpriteSwitcher;

/// What features ask to move the camera of a course scene. One move runs at a time, and any manual input ends it.
/// A move goes on when its task is dropped; cancel its token to stop it.
class OrvelCameraManager final : public NodeBehaviour
{
    Q_OBJECT
public:
    /// The pieces of the rig that the manager sits on.
    struct Rig
    {
        Node& modelRoot;
        Node& lights;
        scene::CameraManipulationsHandler& handler;
        SpriteSwitcher& background;
    };

    static constexpr double RESET_SECONDS = 0.5;

    /// While false, keys do not move the camera.
    static inline bool canMove = true;
    static void SetCanMove(bool mode) { canMove = mode; }
    /// `canMove`, and nobody is typing.
    static bool AreKeysAllowed();

    /// The box around the nodes' colliders, or around their renderers when they have none.
    static Bounds EncapsulateBounds(const std::vector<Node*>& objects);
    /// How far from its centre the sphere around the box fills that angle of view.
    static double CalcFinalDistance(double fieldOfView, const Bounds& box);
    /// Where the camera, looking as it does now, sees the whole box, across the narrower side of the view too.
    static std::optional<Vec3> TryGetCameraPositionEncompasingBounds(const Camera& camera, const Bounds& box);
    /// The yaw and pitch of one step of the fly-around.
    static Vec2 RotateAnglesOnTimer(const Vec3& eulerAngles, double timer);

    explicit OrvelCameraManager(const Rig& rig);

    Node* GetModelRoot() const { return &_rig.modelRoot; }
    Node* GetCameraObject() const;
    Camera& GetCamera() const;
    scene::CameraManipulationsHandler& CameraManipulationsHandler() const { return _rig.handler; }
    SpriteSwitcher& Background() const { return _rig.background; }

    /// These answer true when the camera arrived.
    Task<bool> FocusOnObjects(std::vector<Node*> objects, double duration, CancellationToken ct = {});
    Task<bool> FocusOnObject(Node* object, double duration, CancellationToken ct = {});
    Task<bool> ResetFocusToModel(double duration = RESET_SECONDS, CancellationToken ct = {});
    Task<bool> AutomateCameraTranslation(Vec3 startCamera, Vec3 endCamera, Vec3 startTarget, Vec3 endTarget,
                                         double duration, QEasingCurve ease, CancellationToken ct = {});
    /// Turns the camera where it stands.
    Task<bool> LookAt(Node* object);
    Task<bool> LookAt(Vec3 point);

    /// Sways around the target until something else takes the camera.
    Task<> StartFlyAround(CancellationToken ct = {});
    void StopAllCameraAnimations();

    void SetCameraBackground(bool shouldHideFlatBackground, const QString& mapName);
    void DisableCameraLight();
    void InitPostProcessOnCamera(const IPreferences& preferences);

signals:
    void OnCameraMovementStartEvent();
    void OnCameraMovementStopEvent();
    void OnCameraTransitionStarted();
    /// Finished or not.
    void OnCameraTransitionOver();

private:
    void FixedTick() override;
    void Tick() override;
    void OnDestroy() override;

    CancellationToken BeginAutomation(const CancellationToken& ct);
    Task<> EndAutomationWith(CancellationToken ct, CancellationToken automation);
    void FlyOneStep();

    Rig _rig;

    std::optional<CancellationToken> _flight;
    double _flyTimer = 0;

    Vec3 _previousPosition{0};
    Quat _previousRotation = NoRotation;
    bool _previousFrameMovement = false;
    double _timer = 0;
};

} // namespace movra::scene
