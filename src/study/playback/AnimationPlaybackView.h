/*
 * Declares the component that ties the controls, the slider and the mediator, which are exposed as
 * QML properties, to an injected playback controller. Awake uses all four pointers without a null
 * check, so they must be set before it runs.
 */
#pragma once

#include "platform/stage/Component.h"
#include "study/frames/AnimationsListsMediator.h"
#include "study/player/PlayerControls.h"
#include "ui/controls/Slider.h"

namespace movra::study {

class AnimationPlaybackController;

/// The player bar of an animation course. It steers the playback through the frame lists, so that these stay in step.
class AnimationPlaybackView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::study::PlayerControls* controls MEMBER _controls)
    Q_PROPERTY(movra::ui::Slider* slider MEMBER _animationSlider)
    Q_PROPERTY(movra::study::AnimationsListsMediator* mediator MEMBER _animationsListsMediator)

public:
    using Component::Component;

    void Inject(AnimationPlaybackController& playbackController) { _playbackController = &playbackController; }

    // Play and Stop only move the toggle. Its change of value then runs OnPlayToggled, the same
    // path as a press by the learner, so the toggle and the playback are not steered separately.
    Q_INVOKABLE void Play() { _controls->PlayPauseToggle->SetIsOn(true); }
    Q_INVOKABLE void Stop() { _controls->PlayPauseToggle->SetIsOn(false); }

private:
    void Awake() override;
    void OnPlayToggled(bool isOn);
    void ShowState();

    AnimationPlaybackController* _playbackController = nullptr;
    PlayerControls* _controls = nullptr;
    ui::Slider* _animationSlider = nullptr;
    AnimationsListsMediator* _animationsListsMediator = nullptr;
};

} // namespace movra::study
