/*
 * Flies the camera and the model's parts to where a slide has them. Init maps keys to live objects
 * and listens for slide switches; each switch stops automatic assembly and has
 * StartSwitchAnimation pair the recorded transforms with those objects. One tween moves them all.
 * When it is killed, as by the camera's automation token, Finish gives the camera a new target and
 * hands control back to the user.
 */
#include "slides/editor/SlidesPlayer.h"

#include "content/records/LoadedCoursesState.h"
#include "core/log/Log.h"
#include "platform/runtime/Ownership.h"
#include "platform/runtime/Tween.h"
#include "platform/world/Node.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "study/assembly/IAutoAssembler.h"

namespace movra::slides {

namespace {

// Closer to the origin than this, the camera's distance from it gives no usable distance to a
// target.
constexpr double AT_THE_ORIGIN = 1e-4;
constexpr double SHORTEST_REACH = 0.05;

/// One object's way from where it is to where a slide has it.
struct Move
{
    // An object destroyed during the flight is skipped, and the others go on.
    QPointer<Node> object;
    Vec3 from;
    Vec3 to;
    Quat fromRotation;
    Quat toRotation;

    void Apply(double t) const
    {
        if (!object)
            return;
        object->SetLocalPosition(glm::mix(from, to, t));
        object->SetLocalRotation(Slerp(fromRotation, toRotation, t));
    }
};

} // namespace

void SlidesPlayer::Init(const content::LoadedCoursesState& course, const PresentationPtr& presentation)
{
    const auto& cameraManager = *course.CameraRoot->GetComponentInChildren<scene::OrvelCameraManager>();
    _orbit = &cameraManager.CameraManipulationsHandler();
    _camera = cameraManager.GetCameraObject();
    CreateModelPartsDictionary(*course.Model, *_camera);

    // Keeps a second Init from leaving the earlier connection alive.
    disconnect(_switches);
    _switches = connect(presentation.get(), &PresentationData::SlideSwitched, this, [this](int, const SlidePtr& slide) {
        _autoAssembler.StopAssembly();
        StartSwitchAnimation(*slide);
    });
    if (const SlidePtr slide = presentation->ReadCurrentSlide())
        StartSwitchAnimation(*slide);
    _isInitialized = true;
}

void SlidesPlayer::Dispose()
{
    disconnect(_switches);
    _flightStop.reset();
    StopWork(this);
    _parts.clear();
    _orbit.clear();
    _camera.clear();
}

void SlidesPlayer::CreateModelPartsDictionary(Node& modelRoot, Node& camera)
{
    _parts.clear();
    for (Node* object : modelRoot.Subtree())
        _parts.insert(TransformKey(*object), object);
    _parts.insert(TransformKey(camera), &camera);
    if (Node* parent = modelRoot.Parent())
        _parts.insert(TransformKey(*parent), parent);
}

void SlidesPlayer::StartSwitchAnimation(const Slide& slide)
{
    // Neither animation callback runs for such a slide.
    if (slide.ObjectTransforms.Entries().empty()) {
        core::Log::Print("Slide has zero transformations!");
        return;
    }
    // First, since it ends the flight before this one where that stands.
    const CancellationToken automation = _orbit->StartAutomatingCamera(false);
    // Measured before the new flight moves the camera; Finish falls back on it if the flight ends
    // at the origin.
    const double targetDistance = glm::distance(_orbit->CameraPosition(), _orbit->CameraTarget());

    std::vector<Move> moves;
    for (const auto& [key, recorded] : slide.ObjectTransforms.Entries()) {
        // A recorded key with no object in the scene is passed over.
        if (Node* object = _parts.value(key))
            moves.push_back({object, object->LocalPosition(), recorded.position, object->LocalRotation(),
                             glm::normalize(Quat(recorded.rotation))});
    }
    const Tween flight = Tween::Run(this, ANIMATION_SECONDS, [moves = std::move(moves)](double t) {
        for (const Move& move : moves)
            move.Apply(t);
    });
    flight.OnKill([this, targetDistance] { Finish(targetDistance); });
    _flightStop = automation.Register([flight] { flight.Kill(); });
    if (onAnimationStart)
        onAnimationStart();
}

void SlidesPlayer::Finish(double previousTargetDistance)
{
    _flightStop.reset();
    // Dispose or destruction may have taken either; onAnimationFinish is then not called.
    if (!_orbit || !_camera)
        return;
    const Vec3 position = _camera->Position();
    const Quat rotation = _camera->Rotation();
    // Puts the target as far ahead as the origin is from the camera. From 4 away with a limit 1.5
    // ahead, the loop tries 4, then 2, and keeps 1; if nothing fits, it stops at 0.03125, the
    // first value not above SHORTEST_REACH.
    double distance = glm::length(position) > AT_THE_ORIGIN ? glm::length(position) : previousTargetDistance;
    // A target beyond the walls would be pushed back, and the camera with it, which would change the slide.
    while (distance > SHORTEST_REACH && !_orbit->IsWithinLimits(position + _camera->Forward() * distance))
        distance /= 2;
    _orbit->SetCameraState(position, position + _camera->Forward() * distance);
    // Aiming levels the camera, which would turn a view from beyond the pole round.
    _camera->SetRotation(rotation);
    _orbit->ReturnManualControl();
    if (onAnimationFinish)
        onAnimationFinish();
}

} // namespace movra::slides
