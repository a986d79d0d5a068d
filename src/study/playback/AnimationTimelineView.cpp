#include "study/playback/AnimationTimelineView.h"

#include "platform/input/Input.h"
#include "platform/runtime/Async.h"
#include "scene/modes/ModeStarter.h"
#include "study/playback/AnimationPlaybackController.h"
#include "ui/util/UIRaycast.h"

namespace movra::study {

namespace {

constexpr double FULL_FADE_SECONDS = 0.6;
constexpr Duration REST_BEFORE_FADE = 5s;

bool IsPointerActive()
{
    return !Input::MouseDelta().isNull() || Input::TouchCount() > 0
           || std::ranges::any_of(std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}, Input::GetMouseButton);
}

} // namespace

void AnimationTimelineView::Inject(AnimationPlaybackController& playbackController, scene::ModeStarter& modeStarter)
{
    connect(&playbackController, &AnimationPlaybackController::OnPlayStarted, this, [this] { SetPanelEnabled(true); });
    // Whatever the pointer did while the course loaded, the learner looks for the player when the mode opens.
    modeStarter.WithCourse(this, [this](const scene::CourseStatePtr&) { ShowAtOnce(); });
}

void AnimationTimelineView::OnEnable()
{
    _window = window();
    if (_window)
        _window->installEventFilter(this);
}

void AnimationTimelineView::OnDisable()
{
    if (_window)
        _window->removeEventFilter(this);
    _mouseMoveTimer.Reset();
}

bool AnimationTimelineView::eventFilter(QObject*, QEvent* event)
{
    // A pointer that arrives and presses at once gives the frame loop no frame in between, and a finger brings no
    // move before its touch: the fade-in starts with the event itself, so that the press finds the player taking
    // presses.
    const bool isStir = event->type() == QEvent::MouseMove || event->type() == QEvent::TouchBegin;
    if (isStir && !isEnabled())
        ShowTimelinePanel();
    return false;
}

void AnimationTimelineView::Tick()
{
    if (IsPointerActive())
        ShowTimelinePanel();
}

void AnimationTimelineView::ShowTimelinePanel()
{
    if (opacity() < 1 || _fade.IsActive())
        Fade(true);
    _mouseMoveTimer = MouseMoveTimer();
}

void AnimationTimelineView::ShowAtOnce()
{
    _fade.Kill();
    setOpacity(1);
    setEnabled(true);
    _mouseMoveTimer = MouseMoveTimer();
}

Task<> AnimationTimelineView::MouseMoveTimer()
{
    // A pointer that rests on the player is about to press it.
    do
        co_await Delay(REST_BEFORE_FADE);
    while (ui::UIRaycast::IsObjectOrParentUnderMouse(this, true));
    Fade(false);
}

void AnimationTimelineView::Fade(bool isIn)
{
    const double target = isIn ? 1 : 0;
    // A press on the player must never be lost: it counts from the first frame of a fade-in to the end of a fade-out.
    if (isIn)
        setEnabled(true);
    _fade.Kill();
    _fade = Tween::Property(this, "opacity", target, FULL_FADE_SECONDS * std::abs(target - opacity()))
                .OnComplete([this, isIn] {
                    if (!isIn)
                        setEnabled(false);
                });
}

} // namespace movra::study
