/*
 * Runs two steps about camera gestures: a panel that the user starts or skips, and hints that stay
 * until a gesture is made. In both, `Proceed` stores the callback and shows the visuals, and a
 * coroutine spawned by the user's action hides them before the callback is called. Both ignore a
 * second trigger during that coroutine, the panel by taking its callback at once and the hints by
 * a flag.
 */
#include "guidance/steps/GestureSteps.h"

#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"
#include "platform/world/Node.h"
#include "scene/camera/TouchGesturesTracker.h"
#include "scene/modes/ModeStarter.h"
#include "ui/util/PropertyTween.h"

namespace movra::guidance {

using scene::TouchGesturesTracker;

namespace {

constexpr auto TIME_TO_SEE_THE_RESULT = 500ms;

} // namespace

void GestureDialogStep::Awake()
{
    connect(_startButton, &ui::Button::Clicked, this, [this] { Spawn(this, Leave(false)); });
    connect(_skipButton, &ui::Button::Clicked, this, [this] { Spawn(this, Leave(true)); });
}

void GestureDialogStep::Proceed(StepCallback finishCallback)
{
    // A `Leave` from an earlier showing could still be running, and would fade and hide the dialog
    // that is opened here.
    StopWork(this);
    Tween::KillAll(_background);
    _callback = std::move(finishCallback);
    _gesturesDialog->setVisible(true);
    _background->setOpacity(1);
    _animation.Open(*_panel);
}

Task<> GestureDialogStep::Leave(bool skips)
{
    // Taken at the first click, so a click on either button during the closing animation finds it
    // empty and returns.
    const StepCallback callback = std::exchange(_callback, nullptr);
    if (!callback)
        co_return;
    // The skip takes effect before the animations, and the callback is then dropped without a
    // call.
    if (skips)
        _tutorialsService->SkipCurrentTutorial();
    co_await _animation.Close(*_panel);
    co_await ui::TweenProperty(*_background, "opacity", 0.0, _animation.closeAnimationTime).Finished();
    _gesturesDialog->setVisible(false);
    if (!skips)
        callback();
}

void CameraControlGestureStep::Proceed(StepCallback finishCallback)
{
    _callback = std::move(finishCallback);
    _visuals->Show();
    _modeStarter->WithCourse(this, [this](const scene::CourseStatePtr& state) {
        if (const auto* tracker = state->CameraRoot->GetComponentInChildren<TouchGesturesTracker>())
            Bind(*tracker);
    });
}

void CameraControlGestureStep::Bind(const TouchGesturesTracker& tracker)
{
    // The slot takes no arguments, so it fits signals of different signatures. `exchange` gives
    // the old value: a first scroll reads false and finishes the step, and a pinch after it reads
    // true and is ignored.
    const auto finishOn = [&](auto gesture) {
        connect(&tracker, gesture, this, [this] {
            if (!std::exchange(_isFinished, true))
                Spawn(this, Finish());
        });
    };
    switch (_gestureType) {
    case CameraRotation:
        finishOn(&TouchGesturesTracker::Swiped);
        break;
    case CameraMovement:
        finishOn(&TouchGesturesTracker::Moved);
        break;
    case CameraZoom:
        finishOn(&TouchGesturesTracker::ScrollZoomed);
        finishOn(&TouchGesturesTracker::Pinched);
        break;
    case DoubleTap:
        finishOn(&TouchGesturesTracker::DoubleClicked);
        break;
    }
}

Task<> CameraControlGestureStep::Finish()
{
    co_await Delay(TIME_TO_SEE_THE_RESULT);
    co_await _visuals->Hide();
    std::exchange(_callback, nullptr)();
}

} // namespace movra::guidance
