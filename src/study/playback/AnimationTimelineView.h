#pragma once

#include "platform/runtime/Tween.h"
#include "platform/stage/Widget.h"

namespace movra::study {

class AnimationPlaybackController;

/// The panel around the player bar, which fades out when the pointer has rested for a while and back in when it stirs.
class AnimationTimelineView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)

public:
    using Widget::Widget;

    void Inject(AnimationPlaybackController& playbackController);
    void SetPanelEnabled(bool isEnabled) { setVisible(isEnabled); }

private:
    void Tick() override;
    void OnDisable() override { _mouseMoveTimer.Reset(); }
    void ShowTimelinePanel();
    Task<> MouseMoveTimer();
    void Fade(bool isIn);

    Tween _fade;
    Task<> _mouseMoveTimer;
};

} // namespace movra::study
