/*
 * Opens the drawing window over a still picture of the scene when the left toggle turns on. Open
 * quiets playback and voice-over, captures the canvas, switches the scene camera off and creates
 * the window; closing that window turns the toggle off and the camera back on. On Android, Awake
 * hides both toggles and connects nothing that could open it.
 */
#include "slides/drawing/DrawingToggle.h"

#include "core/log/Log.h"
#include "platform/runtime/Context.h"
#include "platform/stage/Stage.h"
#include "platform/system/IDevice.h"
#include "platform/world/Camera.h"
#include "platform/world/Node.h"
#include "scene/modes/ModeStarter.h"
#include "slides/drawing/DrawingWindow.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "study/playback/AnimationPlaybackController.h"
#include "ui/images/ScreenCapturer.h"

namespace movra::slides {

namespace {

template <class Service> Service* IfPresent(Context& context)
{
    return context.Has<Service>() ? &context.Get<Service>() : nullptr;
}

} // namespace

void DrawingToggle::InjectFrom(Context& context)
{
    _device = &context.Get<IDevice>();
    _capturer = &context.Get<ui::ScreenCapturer>();
    _windows = &context.Get<ui::WindowFactory>();
    _modeStarter = IfPresent<scene::ModeStarter>(context);
    _voiceover = IfPresent<speech::IVoiceoverManager>(context);
    _playback = IfPresent<study::AnimationPlaybackController>(context);
}

void DrawingToggle::Awake()
{
    if (_device->Kind() == PlatformKind::Android) {
        Withdraw();
        return;
    }
    connect(_toggles->Left, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            Spawn(this, Open());
    });
}

void DrawingToggle::Withdraw()
{
    core::Log::PrintWarning("Drawing disabled due to current OS being Android.");
    core::Log::PrintWarning("Drawing feature is not supported on this device!");
    // Each later hiding is queued, so it comes after the change that showed the toggle. Hiding an
    // already hidden toggle emits nothing, so this does not go round for ever.
    for (ui::Toggle* toggle : {_toggles->Left, _toggles->Right}) {
        toggle->setVisible(false);
        // The toolbars show all their toggles again after an exercise.
        connect(
            toggle, &QQuickItem::visibleChanged, toggle, [toggle] { toggle->setVisible(false); }, Qt::QueuedConnection);
    }
}

Task<> DrawingToggle::Open()
{
    if (_playback)
        _playback->PauseAnimation();
    if (_voiceover)
        _voiceover->StopCurrentVoiceover();
    // Comes after the pause and before the camera goes off, so the picture shows the halted scene.
    const QImage picture = co_await _capturer->Capture({Stage::Of(this)->Canvas()});

    EnableSceneCamera(false);
    connect(CreateDrawingWindow(*_windows, {picture, true}), &ui::WindowBase::OnClose, this, [this] {
        _toggles->Left->SetIsOn(false);
        EnableSceneCamera(true);
    });
}

void DrawingToggle::EnableSceneCamera(bool isEnabled)
{
    // Without a mode starter, a loaded course or a camera root there is nothing to switch, and the
    // window opens all the same.
    const scene::CourseStatePtr course = _modeStarter ? _modeStarter->GetCurrentLoadedCourseState() : nullptr;
    if (course && course->CameraRoot)
        course->CameraRoot->GetComponentInChildren<Camera>()->SetEnabled(isEnabled);
}

} // namespace movra::slides
