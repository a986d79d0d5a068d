/*
 * Holds the steps that act or wait on their own and then call back. Those that only act call back
 * before `Proceed` returns; those with a task to await spawn `CallAfter` on themselves, and the
 * wait for a mode hangs on a signal. `FinishStep` records the end of the tutorial instead of
 * calling back.
 */
#include "guidance/steps/SimpleSteps.h"

#include "catalog/filters/CourseGroupDropdown.h"
#include "catalog/grid/CoursesScrollerController.h"
#include "catalog/menu/CourseSelectionController.h"
#include "guidance/steps/TargetRetrieves.h"
#include "guidance/tutorials/FindControl.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Async.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/modes/ModeStarter.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/util/Engagements.h"

namespace movra::guidance {

namespace {

// Both arguments are taken by value, so they live on in the coroutine after `Proceed` has
// returned. An exception from the wait skips the callback.
Task<> CallAfter(Task<> wait, StepCallback callback)
{
    co_await wait;
    callback();
}

} // namespace

void ShowSceneObjectsStep::Proceed(StepCallback finishCallback)
{
    _sceneObjects.SetVisible(true);
    // What it shows has the learner's attention until it is closed, also once the tutorial has ended.
    for (QQuickItem* object : _sceneObjects.Live()) {
        ui::Engagements::Instance().Begin(object);
        // The object is sender and context at once, so the watch lasts as long as the object, not
        // the step. `isVisible` also turns false when a parent is hidden, which ends the
        // engagement too.
        connect(object, &QQuickItem::visibleChanged, object, [object] {
            if (!object->isVisible())
                ui::Engagements::Instance().End(object);
        });
    }
    finishCallback();
}

void DelayStep::Proceed(StepCallback finishCallback)
{
    Spawn(this, CallAfter(Delay(_delayDurationInSec), std::move(finishCallback)));
}

void ResetMainMenuFiltersTutorialStep::Proceed(StepCallback finishCallback)
{
    // The dropdown and the toggles must exist, as `RequireControl` throws without them; the search
    // field may be absent.
    RequireControl<catalog::CourseGroupDropdown>(*this, _librariesDropdown).ResetSelection();
    for (const QString& name : std::as_const(_filtrationToggles))
        RequireControl<ui::Toggle>(*this, name).SetIsOn(false);
    if (auto* search = FindControl<ui::InputField>(*this, _searchField))
        search->SetText({});
    // With nothing to reset the grid would stay scrolled, and a later step would miss its first row.
    CourseGrid(*this).UpdateList(_selectionController->ShownCourses());
    finishCallback();
}

void ContentStatusInitStep::Proceed(StepCallback finishCallback)
{
    Spawn(this, CallAfter(_statusService->Init(), std::move(finishCallback)));
}

void WaitForModeLoadingStep::Proceed(StepCallback finishCallback)
{
    connect(_modeStarter, &scene::ModeStarter::ModeLoaded, this, [finishCallback] { finishCallback(); });
}

void WaitUntilCoursesLoaded::Inject(catalog::CourseSelectionController& selectionController)
{
    // Listening begins at injection, so an early update is not missed. The flag is never lowered:
    // an update with 3 courses followed by an empty one leaves it true.
    connect(&selectionController, &catalog::CourseSelectionController::CoursesUpdated, this,
            [this](const catalog::CourseList& courses) { _areCoursesLoaded |= !courses.empty(); });
}

void WaitUntilCoursesLoaded::Proceed(StepCallback finishCallback)
{
    Spawn(this, CallAfter(WaitUntil([this] { return _areCoursesLoaded; }), std::move(finishCallback)));
}

void FinishStep::Proceed(StepCallback)
{
    // The callback goes unused, which is what stops the run here.
    _tutorialsService->SetTutorialFinished();
}

} // namespace movra::guidance
