#include "study/playback/AnimationTimelineView.h"

#include "platform/input/Input.h"
#include "platform/runtime/Async.h"
#include "study/playback/AnimationPlaybackController.h"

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

void AnimationTimelineView::Inject(AnimationPlaybackController& playbackController)
{
    connect(&playbackController, &AnimationPlaybackController::OnPlayStarted, this, [this] { SetPanelEnabled(true); });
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

Task<> AnimationTimelineView::MouseMoveTimer()
{
    co_await Delay(REST_BEFORE_FADE);
    Fade(false);
}

void AnimationTimelineView::Fade(bool isIn)
{
    const double target = isIn ? 1 : 0;
    _fade.Kill();
    _fade = Tween::Property(this, "opacity", target, FULL_FADE_SECONDS * std::abs(target - opacity()))
                .OnComplete([this, isIn] { setEnabled(isIn); });
}

} // namespace movra::study
