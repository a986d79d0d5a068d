#pragma once

#include "platform/runtime/Tween.h"
#include "platform/stage/Widget.h"

#include <QPointer>
#include <QQuickWindow>

namespace movra::scene {
class ModeStarter;
}

namespace movra::study {

class AnimationPlaybackController;

/// The panel around the player bar, which fades out when the pointer has rested away from it for a while and back in
/// when it stirs. It shows in full when the mode opens, and takes presses from the first frame of a fade-in on.
class AnimationTimelineView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)

public:
    using Widget::Widget;

    void Inject(AnimationPlaybackController& playbackController, scene::ModeStarter& modeStarter);
    void SetPanelEnabled(bool isEnabled) { setVisible(isEnabled); }

private:
    void OnEnable() override;
    void Tick() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowTimelinePanel();
    void ShowAtOnce();
    Task<> MouseMoveTimer();
    void Fade(bool isIn);

    Tween _fade;
    Task<> _mouseMoveTimer;
    QPointer<QQuickWindow> _window;
};

} // namespace movra::study
