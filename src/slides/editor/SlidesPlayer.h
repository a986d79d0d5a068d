#pragma once

#include "platform/runtime/Cancellation.h"
#include "slides/model/PresentationData.h"

#include <QHash>
#include <QPointer>

namespace movra::content {
class LoadedCoursesState;
}
namespace movra::scene {
class CameraManipulationsHandler;
}
namespace movra::study {
class IAutoAssembler;
}

namespace movra::slides {

/// Flies the parts and the camera to each slide that becomes current. Whatever takes the camera ends the flight.
class SlidesPlayer : public QObject
{
public:
    static constexpr double ANIMATION_SECONDS = 0.5;

    explicit SlidesPlayer(study::IAutoAssembler& autoAssembler) : _autoAssembler(autoAssembler) {}

    void Init(const content::LoadedCoursesState& course, const PresentationPtr& presentation);
    bool IsInitialized() const { return _isInitialized; }
    void Dispose();

    /// Objects that appear or become active afterwards stay where they are.
    void CreateModelPartsDictionary(Node& modelRoot, Node& camera);
    void StartSwitchAnimation(const Slide& slide);

    std::function<void()> onAnimationStart;
    std::function<void()> onAnimationFinish;

private:
    void Finish(double previousTargetDistance);

    study::IAutoAssembler& _autoAssembler;
    bool _isInitialized = false;
    QPointer<scene::CameraManipulationsHandler> _orbit;
    QPointer<Node> _camera;
    QHash<qint32, QPointer<Node>> _parts;
    QMetaObject::Connection _switches;
    Registration _flightStop;
};

} // namespace movra::slides
