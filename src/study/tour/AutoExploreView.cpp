/*
 * Ties the tour's buttons and progress bar to the player. Clicks go straight to the player, whose
 * signals come back to set the toggle and restart the elapsed time, and the frames in between add
 * to that time. The play status is not copied here but read from the player when needed.
 */
#include "study/tour/AutoExploreView.h"

#include "platform/runtime/FrameLoop.h"
#include "study/tour/AutoExplorePlayer.h"

namespace movra::study {

void AutoExploreView::Awake()
{
    connect(_controls->PlayPauseToggle, &ui::Toggle::ValueChanged, this, &AutoExploreView::TogglePlayPause);
    connect(_controls->NextButton, &ui::Button::Clicked, this, [this] { _autoExplorePlayer->PlayNextObject(true); });
    connect(_controls->PreviousButton, &ui::Button::Clicked, _autoExplorePlayer,
            &AutoExplorePlayer::PlayPreviousObject);
    connect(_autoExplorePlayer, &AutoExplorePlayer::PlayStatusChanged, this, &AutoExploreView::OnStatusChanged);
    connect(_autoExplorePlayer, &AutoExplorePlayer::MeshChanged, this, [this] { _currentTime = 0; });
}

void AutoExploreView::Tick()
{
    if (_autoExplorePlayer->CurrentPlayStatus() != PlayStatus::Playing)
        return;
    _currentTime += FrameLoop::Instance().DeltaTime();
    const double duration = _autoExplorePlayer->CurrentObjectDuration();
    // After 3 of 10 seconds the bar stands at 0.3. A duration of zero shows a full bar instead of
    // dividing by it.
    _progressBar->SetValue(duration > 0 ? _currentTime / duration : 1);
}

void AutoExploreView::TogglePlayPause(bool isOn)
{
    if (isOn)
        _autoExplorePlayer->Play();
    else
        _autoExplorePlayer->Pause();
    // A course without parts has no tour, and the toggle goes back.
    OnStatusChanged();
}

void AutoExploreView::OnStatusChanged()
{
    const PlayStatus status = _autoExplorePlayer->CurrentPlayStatus();
    // Set without notifying, since a notification would come back through TogglePlayPause, and
    // Play() on a playing tour pauses it.
    _controls->PlayPauseToggle->SetIsOnWithoutNotify(status == PlayStatus::Playing);
    if (status == PlayStatus::Finished) {
        _currentTime = 0;
        _progressBar->SetValue(0);
    }
}

} // namespace movra::study
