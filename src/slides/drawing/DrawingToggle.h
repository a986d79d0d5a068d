#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"
#include "scene/toolbars/DoubleToggle.h"

namespace movra {
class IDevice;
}
namespace movra::scene {
class ModeStarter;
}
namespace movra::speech {
class IVoiceoverManager;
}
namespace movra::study {
class AnimationPlaybackController;
}
namespace movra::ui {
class ScreenCapturer;
class WindowFactory;
} // namespace movra::ui

namespace movra::slides {

/// Makes a toolbar's toggles freeze the scene and open the drawing window over it. Android has no drawing.
class DrawingToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::DoubleToggle* toggles MEMBER _toggles)

    void InjectFrom(Context& context) override;
    void Awake() override;
    void Withdraw();
    Task<> Open();
    void EnableSceneCamera(bool isEnabled);

    scene::DoubleToggle* _toggles = nullptr;
    IDevice* _device = nullptr;
    ui::ScreenCapturer* _capturer = nullptr;
    ui::WindowFactory* _windows = nullptr;
    /// Null in a scene that has none.
    scene::ModeStarter* _modeStarter = nullptr;
    speech::IVoiceoverManager* _voiceover = nullptr;
    study::AnimationPlaybackController* _playback = nullptr;
};

} // namespace movra::slides
