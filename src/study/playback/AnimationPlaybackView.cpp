/*
 * Wires the player bar to the playback. The toggle and both buttons go through the mediator, while
 * the slider sets the frame time on the playback controller directly. In the other direction, a
 * change of the controller's state makes ShowState read that state again and correct the toggle.
 */
#include "study/playback/AnimationPlaybackView.h"

#include "study/playback/AnimationPlaybackController.h"

namespace movra::study {

void AnimationPlaybackView::Awake()
{
    using Playback = AnimationPlaybackController;
    connect(_controls->PlayPauseToggle, &ui::Toggle::ValueChanged, this, &AnimationPlaybackView::OnPlayToggled);
    connect(_controls->NextButton, &ui::Button::Clicked, _animationsListsMediator,
            &AnimationsListsMediator::PlayNextAnimation);
    connect(_controls->PreviousButton, &ui::Button::Clicked, _animationsListsMediator,
            &AnimationsListsMediator::PlayPreviousAnimation);
    // The slider both drives the playback and is moved by it. The way back sets its value without
    // a notification, or each value would return here as a new SetFrameTime.
    connect(_animationSlider, &ui::Slider::ValueChanged, _playbackController, &Playback::SetFrameTime);
    connect(_playbackController, &Playback::OnAnimationPlaybackStateChanged, this, &AnimationPlaybackView::ShowState);
    connect(_playbackController, &Playback::OnAnimationPlay, _animationSlider, &ui::Slider::SetValueWithoutNotify);
}

void AnimationPlaybackView::OnPlayToggled(bool isOn)
{
    if (isOn)
        _animationsListsMediator->PlayCurrentAnimation();
    else
        _animationsListsMediator->PauseCurrentAnimation();
    // Nothing plays while an action button waits, and then no change of state would put the toggle back.
    ShowState();
}

void AnimationPlaybackView::ShowState()
{
    _controls->PlayPauseToggle->SetIsOnWithoutNotify(_playbackController->State() == AnimationPlaybackState::Playing);
}

} // namespace movra::study
