#pragma once

#include "platform/stage/Component.h"
#include "study/player/PlayerControls.h"
#include "ui/controls/ProgressBar.h"

namespace movra::study {

class AutoExplorePlayer;

/// The controls of the guided tour, with a bar that fills while the tour stays on a part.
class AutoExploreView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::study::PlayerControls* controls MEMBER _controls)
    Q_PROPERTY(movra::ui::ProgressBar* progressBar MEMBER _progressBar)

public:
    using Component::Component;

    void Inject(AutoExplorePlayer& autoExplorePlayer) { _autoExplorePlayer = &autoExplorePlayer; }

    /// Starts or pauses the tour as a click on the toggle would.
    Q_INVOKABLE void Play(bool value) { _controls->PlayPauseToggle->SetIsOn(value); }

private:
    void Awake() override;
    void Tick() override;
    void TogglePlayPause(bool isOn);
    void OnStatusChanged();

    AutoExplorePlayer* _autoExplorePlayer = nullptr;
    PlayerControls* _controls = nullptr;
    ui::ProgressBar* _progressBar = nullptr;
    double _currentTime = 0;
};

} // namespace movra::study
