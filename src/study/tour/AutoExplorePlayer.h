#pragma once

#include "platform/runtime/Task.h"
#include "scene/parts/ObjectsList.h"

#include <QObject>

namespace movra::scene {
class OrvelCameraManager;
class SelectionController;
} // namespace movra::scene

namespace movra::speech {
class IVoiceoverManager;
}

namespace movra::study {

class AutoAssembler;

enum class PlayStatus { Playing, Paused, Finished };

/// The guided tour: selects the parts in the order of their names, circles each with the camera, and moves on when its
/// description has been read, or after a fixed stay when it is not. Without parts it does nothing.
class AutoExplorePlayer : public QObject, public scene::ITourStatus
{
    Q_OBJECT

public:
    static constexpr int MinDurationInSeconds = 10;

    AutoExplorePlayer(scene::SelectionController& selectionController, speech::IVoiceoverManager& voiceoverManager,
                      AutoAssembler& autoAssembler);

    void Initialize(scene::CourseMeshList courseMeshes, scene::OrvelCameraManager* cameraManager);

    /// Pauses a playing tour, resumes a paused one, starts a finished one.
    void Play();
    void Pause();
    void Resume();

    /// After the last part the tour ends, unless it is forced on to the first.
    void PlayNextObject(bool forcePlay);
    void PlayPreviousObject();

    const scene::CourseMesh* CurrentCourseMesh() const { return _currentCourseMesh; }
    PlayStatus CurrentPlayStatus() const { return _currentPlayStatus; }
    bool IsTourPlaying() const override { return _currentPlayStatus == PlayStatus::Playing; }

    /// The seconds that the tour expects to stay on the current part.
    double CurrentObjectDuration() const { return _currentObjectDuration; }

signals:
    /// Raised while the old part is still the current one.
    void MeshChanged(const movra::scene::CourseMesh* part);
    /// Also when the status is set to what it was.
    void PlayStatusChanged(movra::study::PlayStatus status);

private:
    void SetCurrentCourseMesh(const scene::CourseMesh* part);
    void SetCurrentPlayStatus(PlayStatus status);
    const scene::CourseMesh* PartAtOffset(int offset) const;
    void PlayCourseMesh(const scene::CourseMesh* part);
    void EndTour();

    void BeginStay(double focusSeconds);
    Task<> FocusAndFlyAround(double focusSeconds, CancellationToken stay);
    Task<> WaitEndOfExplore(CancellationToken stay);
    bool IsFollowingReading() const;
    void FollowReading();

    void OnReadingStarted();
    void OnReadingEnded();
    void OnReadingStopped();
    void OnSelectableClicked(const scene::CourseMesh* part);
    void OnAssemblingEnd();

    scene::SelectionController& _selectionController;
    speech::IVoiceoverManager& _voiceoverManager;
    AutoAssembler& _autoAssembler;
    scene::OrvelCameraManager* _cameraManager = nullptr;
    scene::CourseMeshList _courseMeshes;
    const scene::CourseMesh* _currentCourseMesh = nullptr;
    /// The part whose description can be heard now.
    const scene::CourseMesh* _partBeingRead = nullptr;
    PlayStatus _currentPlayStatus = PlayStatus::Finished;
    double _currentObjectDuration = MinDurationInSeconds;
    CancellationSource _stay;
    /// Runs whenever the tour plays and no reading of the current part does.
    Task<> _fixedStay;
};

} // namespace movra::study
