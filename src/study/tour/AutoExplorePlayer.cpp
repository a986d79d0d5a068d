/*
 * Runs a tour through the course's parts in the order of their names. Each stop selects a part,
 * flies the camera to it and lasts for a fixed time or as long as the reading of its description.
 * Timer and reading both lead on through PlayNextObject, which ends the tour after the last part.
 * The flight and the timer of a stop share a token from _stay, which Pause and EndTour cancel.
 * Initialize must run before the first Play.
 */
#include "study/tour/AutoExplorePlayer.h"

#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/parts/SelectionController.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "study/assembly/AutoAssembler.h"
#include "ui/util/Engagements.h"

namespace movra::study {

using core::Log;
using scene::CourseMesh;
using enum PlayStatus;

namespace {

constexpr double FLIGHT_SECONDS = 2;
constexpr double REFOCUS_SECONDS = 0.5;

} // namespace

AutoExplorePlayer::AutoExplorePlayer(scene::SelectionController& selectionController,
                                     speech::IVoiceoverManager& voiceoverManager, AutoAssembler& autoAssembler)
    : _selectionController(selectionController), _voiceoverManager(voiceoverManager), _autoAssembler(autoAssembler)
{}

void AutoExplorePlayer::Initialize(scene::CourseMeshList courseMeshes, scene::OrvelCameraManager* cameraManager)
{
    _courseMeshes = scene::SortedByName(std::move(courseMeshes));
    _cameraManager = cameraManager;
    SetCurrentPlayStatus(Finished);

    using Voice = speech::IVoiceoverManager;
    connect(&_selectionController, &scene::SelectionController::SelectableClicked, this,
            &AutoExplorePlayer::OnSelectableClicked);
    connect(&_autoAssembler, &AutoAssembler::AssemblingEndEvent, this, &AutoExplorePlayer::OnAssemblingEnd);
    connect(&_voiceoverManager, &Voice::AudioPlaybackStarted, this, &AutoExplorePlayer::OnReadingStarted);
    connect(&_voiceoverManager, &Voice::AudioPlaybackEnded, this, &AutoExplorePlayer::OnReadingEnded);
    connect(&_voiceoverManager, &Voice::AudioPlaybackStopped, this, &AutoExplorePlayer::OnReadingStopped);
}

// Finished is also the state before the first tour. A start from there takes the current part,
// which may be one that the learner clicked, or else the first.
void AutoExplorePlayer::Play()
{
    if (_currentPlayStatus == Playing)
        Pause();
    else if (_currentPlayStatus == Paused)
        Resume();
    else
        PlayCourseMesh(PartAtOffset(0));
}

void AutoExplorePlayer::Pause()
{
    if (_courseMeshes.empty())
        return;
    // Cleared before the sound is paused: should that raise the stopped signal, OnReadingStopped
    // finds no reading to follow and starts no new timer.
    _partBeingRead = nullptr;
    _voiceoverManager.PauseCurrentSound();
    _stay.Cancel();
    SetCurrentPlayStatus(Paused);
}

void AutoExplorePlayer::Resume()
{
    Spawn(this, _voiceoverManager.ResumeCurrentSound());
    // Begins the current stop afresh, with a new flight and the full stay.
    PlayCourseMesh(PartAtOffset(0));
}

void AutoExplorePlayer::PlayNextObject(bool forcePlay)
{
    const CourseMesh* next = PartAtOffset(1);
    // With parts A, B and C, the step after C comes back to A. The timer ends the tour there,
    // while a forced call goes on with A.
    if (next && !forcePlay && next == _courseMeshes.front())
        EndTour();
    else
        PlayCourseMesh(next);
}

void AutoExplorePlayer::PlayPreviousObject()
{
    PlayCourseMesh(PartAtOffset(-1));
}

const CourseMesh* AutoExplorePlayer::PartAtOffset(int offset) const
{
    if (_courseMeshes.empty())
        return nullptr;
    if (!_currentCourseMesh)
        return _courseMeshes.front();

    // By identity, so that the tour gets past a part that the course lists twice.
    const auto position = std::ranges::find(_courseMeshes, _currentCourseMesh) - _courseMeshes.begin();
    // Adding the size keeps the sum from going negative: with five parts, -1 from index 0 gives 4,
    // the last. A current part that is not in the list gets position 5 and so counts as the first.
    return _courseMeshes[std::size_t(position + offset + std::ssize(_courseMeshes)) % _courseMeshes.size()];
}

void AutoExplorePlayer::SetCurrentCourseMesh(const CourseMesh* part)
{
    if (!scene::IsSamePart(part, _currentCourseMesh))
        emit MeshChanged(part);
    // Stored even when no signal was due, so that PartAtOffset knows which of two entries for the
    // same part is meant. Listeners to MeshChanged run before this and must use the argument.
    _currentCourseMesh = part;
}

void AutoExplorePlayer::SetCurrentPlayStatus(PlayStatus status)
{
    _currentPlayStatus = status;
    if (status == PlayStatus::Finished)
        ui::Engagements::Instance().End(this);
    else
        ui::Engagements::Instance().Begin(this);
    emit PlayStatusChanged(status);
}

void AutoExplorePlayer::PlayCourseMesh(const CourseMesh* part)
{
    if (!part)
        return;
    // Status and part are set before the selection. If Select raises a click, the handler then
    // finds the part already current, and a reading that it sets off is recognised as this stop's
    // own.
    SetCurrentPlayStatus(Playing);
    SetCurrentCourseMesh(part);
    Log::Print("Auto-explore started for " + part->Data.name);
    _selectionController.Select(part);
    BeginStay(FLIGHT_SECONDS);
}

void AutoExplorePlayer::EndTour()
{
    _stay.Cancel();
    // Must come before the voiceover is stopped, or OnReadingStopped would still see a followed
    // reading and start another timed stay.
    SetCurrentPlayStatus(Finished);
    _selectionController.ResetSelection();
    _voiceoverManager.StopCurrentVoiceover();
    Spawn(this, _cameraManager->ResetFocusToModel());
    SetCurrentCourseMesh(_courseMeshes.front());
}

void AutoExplorePlayer::BeginStay(double focusSeconds)
{
    const CancellationToken stay = _stay.Renew();
    Spawn(this, FocusAndFlyAround(focusSeconds, stay));
    // A reading of this part may already be running, for instance when the stay begins again after
    // an assembly; then no timer is started.
    if (IsFollowingReading())
        FollowReading();
    else
        _fixedStay = WaitEndOfExplore(stay);
}

Task<> AutoExplorePlayer::FocusAndFlyAround(double focusSeconds, CancellationToken stay)
{
    const bool hasArrived =
        co_await _cameraManager->FocusOnObjects(_currentCourseMesh->AssociatedObjects, focusSeconds, stay);
    // A flight that was cut short does not go on to circle the part.
    if (hasArrived)
        co_await _cameraManager->StartFlyAround(stay);
}

Task<> AutoExplorePlayer::WaitEndOfExplore(CancellationToken stay)
{
    // Copied before the wait, since another part may be current by the time a cancellation is
    // logged.
    const QString name = _currentCourseMesh->Data.name;
    _currentObjectDuration = MinDurationInSeconds;
    try {
        co_await Delay(MinDurationInSeconds, stay);
        PlayNextObject(false);
    } catch (const OperationCancelled&) {
        Log::Print("Auto-explore cancelled for " + name);
    } catch (const std::exception& failure) {
        Log::PrintError(failure.what());
    }
}

bool AutoExplorePlayer::IsFollowingReading() const
{
    // A part without a description keeps its fixed stay even while a reading is reported for it.
    return _currentPlayStatus == Playing && scene::IsSamePart(_partBeingRead, _currentCourseMesh)
           && !_currentCourseMesh->Data.description.isEmpty();
}

void AutoExplorePlayer::FollowReading()
{
    // Drops the timer, or the tour could move on in the middle of a sentence.
    _fixedStay.Reset();
    _currentObjectDuration = _voiceoverManager.GetCurrentVoiceOverHandle().GetDurationInSeconds();
}

void AutoExplorePlayer::OnReadingStarted()
{
    // Closes the previous reading first. If it was being followed, this starts a fixed stay, which
    // FollowReading drops again when the new reading is for the same part.
    OnReadingStopped();
    _partBeingRead = _selectionController.SelectedObject();
    if (IsFollowingReading())
        FollowReading();
}

void AutoExplorePlayer::OnReadingEnded()
{
    // Has to be asked before _partBeingRead is cleared, because the answer depends on it.
    const bool wasFollowing = IsFollowingReading();
    _partBeingRead = nullptr;
    if (wasFollowing)
        PlayNextObject(false);
}

void AutoExplorePlayer::OnReadingStopped()
{
    const bool wasFollowing = IsFollowingReading();
    _partBeingRead = nullptr;
    // Takes the token of the running stop without renewing it, so the camera's flight goes on
    // undisturbed while the fixed time starts from now.
    if (wasFollowing)
        _fixedStay = WaitEndOfExplore(_stay.Token());
}

void AutoExplorePlayer::OnSelectableClicked(const CourseMesh* part)
{
    if (scene::IsSamePart(part, _currentCourseMesh))
        return;
    // Outside of playing, a click only moves the place from which the next Play goes on.
    if (_currentPlayStatus == Playing)
        PlayCourseMesh(part);
    else
        SetCurrentCourseMesh(part);
}

void AutoExplorePlayer::OnAssemblingEnd()
{
    // Starts the stay at the same part again, with a flight of 0.5 seconds where a new part gets
    // 2.
    if (_currentPlayStatus == Playing)
        BeginStay(REFOCUS_SECONDS);
}

} // namespace movra::study
