/*
 * Turns signals of controls, windows, slides, connectivity and downloads into one call of a step's
 * callback. `Init` clears the former run, stores the callback and keeps the connection that the
 * subclass's `Watch` returns. When the awaited signal comes, the subclass calls `Finish`, or
 * `FinishInASecond` to leave a pause first. Both cut the connection, and `Finish` empties the
 * callback, so one `Init` gives at most one call.
 */
#include "guidance/steps/FinishConditions.h"

#include "catalog/course/CourseWindow.h"
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "content/connectivity/ConnectivityManager.h"
#include "content/connectivity/ServiceAvailability.h"
#include "guidance/tutorials/FindControl.h"
#include "platform/runtime/Ownership.h"
#include "platform/runtime/Tween.h"
#include "slides/files/SlidesLoader.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/panels/OnDragObject.h"
#include "ui/windows/WindowFactory.h"

namespace movra::guidance {

using catalog::CoursesDownloadQueue;

void IStepFinishCondition::Init(StepCallback finishStepCallback)
{
    Reset();
    _callback = std::move(finishStepCallback);
    // A `Watch` may start the finish itself, as it does when the device is already online, so the
    // callback is stored first.
    _watch = Watch();
}

void IStepFinishCondition::Reset()
{
    disconnect(_watch);
    // Ends a pause begun by `FinishInASecond`, which cutting the connection does not reach.
    StopWork(this);
    _callback = nullptr;
}

void IStepFinishCondition::Finish()
{
    disconnect(_watch);
    // Taken out before the call, because the callback may call `Init` or `Reset` on this same
    // condition.
    if (const StepCallback callback = std::exchange(_callback, nullptr))
        callback();
}

void IStepFinishCondition::FinishInASecond()
{
    // Another signal within the pause would otherwise start a second wait. The callback stays in
    // place for `Finish`.
    disconnect(_watch);
    Tween::Sequence(this).AppendInterval(1s).OnComplete([this] { Finish(); });
}

QMetaObject::Connection ButtonClickedCondition::Watch()
{
    return connect(&RequireControl<ui::Button>(*this, _button), &ui::Button::Clicked, this, [this] { Finish(); });
}

QMetaObject::Connection ToggleClickedCondition::Watch()
{
    return connect(&RequireControl<ui::Toggle>(*this, _toggle), &ui::Toggle::ValueChanged, this, [this] { Finish(); });
}

QMetaObject::Connection PresentationTabOpenedCondition::Watch()
{
    return connect(&RequireControl<ui::Toggle>(*this, _tabToggle), &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            Finish();
    });
}

QMetaObject::Connection OnObjectDraggedFinishCondition::Watch()
{
    const auto& handle = RequireControl<ui::OnDragObject>(*this, _draggableObject);
    return connect(&handle, &ui::OnDragObject::OnDragEvent, this, [this] { Finish(); });
}

QMetaObject::Connection OpenCourseWindowFinishCondition::Watch()
{
    return connect(_windowFactory, &ui::WindowFactory::OnWindowOpened, this, [this](ui::IWindow* window) {
        if (qobject_cast<catalog::CourseWindow*>(window))
            Finish();
    });
}

QMetaObject::Connection QuestionAddedFinishCondition::Watch()
{
    const slides::PresentationData* presentation = _slidesLoader->LoadedPresentation().get();
    // With no presentation loaded there is nothing to watch, and one that is loaded later goes
    // unnoticed until the next `Init`.
    if (!presentation)
        return {};
    return connect(presentation, &slides::PresentationData::SlideEdited, this,
                   [this](int, const slides::SlidePtr& slide) {
                       // Edits that leave a slide without a question keep the watch running. A
                       // slide that already had its question counts too, once it is edited.
                       if (slide && slide->HasQuestion())
                           Finish();
                   });
}

QMetaObject::Connection ConnectToInternetFinishCondition::Watch()
{
    // The signal tells of changes, so with the connection already up it might never come.
    if (content::IsOnline()) {
        FinishInASecond();
        return {};
    }
    return connect(_connectivityManager, &content::ConnectivityManager::OnConnectivityChange, this,
                   [this](bool isConnected) {
                       if (isConnected)
                           Finish();
                   });
}

QMetaObject::Connection CourseDownloadFinishCondition::Watch()
{
    return connect(_queue, &CoursesDownloadQueue::CourseAddedToQueue, this, [this] { Finish(); });
}

QMetaObject::Connection WaitForDownloadFinishCondition::Watch()
{
    return connect(_queue, &CoursesDownloadQueue::CourseDownloaded, this, [this] { FinishInASecond(); });
}

} // namespace movra::guidance
