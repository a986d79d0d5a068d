#pragma once

#include "platform/runtime/Cancellation.h"
#include "platform/world/NodeBehaviour.h"
#include "scene/camera/CameraManipulationsHandler.h"

namespace movra::scene {

/// Lets the view ride along with the camera that is animated in the model, until the learner takes over.
class AnimationCameraHandler final : public NodeBehaviour
{
    Q_OBJECT
public:
    /// Fails when the model has no built-in camera.
    void Init(Node& modelRoot, CameraManipulationsHandler& handler);

    Vec3 AnimationCameraPosition() const;
    Vec3 AnimationTargetPosition() const;

    void OnAnimationPlaybackChange(bool isPlaying, bool autoplay);
    void DisableCameraAnimation();

private:
    void LateTick() override;
    bool IsFollowing() const { return _following && !_following->IsCancelled(); }

    QPointer<CameraManipulationsHandler> _handler;
    BuiltInCamera _builtIn;
    std::optional<CancellationToken> _following;
    bool _firstCameraAnimationFrame = true;
};

} // namespace movra::scene
