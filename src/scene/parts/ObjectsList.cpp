/*
 * Keeps a list of parts in step with the selection in the scene. Rows are filled when the
 * colliders are ready, and a row number is an index into `_rows` from then on. A click on a row
 * selects its part, while a quick second click flies the camera to it. The additional button
 * instead looks up the linked course and requests its window.
 */
#include "scene/parts/ObjectsList.h"

#include "content/books/ICourseListProvider.h"
#include "platform/runtime/FrameLoop.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/loading/CameraLoader.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"

namespace movra::scene {
namespace {

constexpr double POINTER_CLICK_DELAY = 0.5;
constexpr double FOCUS_SECONDS = 2;

} // namespace

void ObjectsList::InjectFrom(Context& context)
{
    context.Call(*this, &ObjectsList::Inject);
    // The tour is optional: without one `_tour` stays null, and a flight ends without a
    // fly-around.
    if (context.Has<ITourStatus>())
        _tour = &context.Get<ITourStatus>();
}

void ObjectsList::Inject(ObjectCollidersController& colliders, SelectionController& selection,
                         content::ICourseListProvider& courseList, CourseWindowRequests& courseWindow)
{
    _colliders = &colliders;
    _selection = &selection;
    _courseList = &courseList;
    _courseWindow = &courseWindow;
}

void ObjectsList::Awake()
{
    connect(_colliders, &ObjectCollidersController::OnInit, this, &ObjectsList::OnCollidersGenerated);
    connect(_selection, &SelectionController::SelectableClicked, this, &ObjectsList::OnSelectableClicked);
    connect(_listView, &ui::ListView::MainButtonsClicked, this,
            [this](int row) { Spawn(this, OnMainButtonsClicked(row)); });
    connect(_listView, &ui::ListView::AdditionalButtonsClicked, this,
            [this](int row) { Spawn(this, OpenCoursePreview(_rows.at(row)->Data.linkId)); });
}

void ObjectsList::OnCollidersGenerated()
{
    // The view reports clicks by row number, so `_rows` and the entries must keep the same order.
    _rows = SortedByName(_colliders->CourseMeshes());
    std::vector<ui::ListEntry> entries;
    // The size is read before the entry is added, so ids run from 0. The last field says whether
    // the part links to a course.
    for (const CourseMesh* part : _rows)
        entries.push_back({static_cast<int>(entries.size()), part->Data.name, !part->Data.linkId.isEmpty()});
    _listView->InitList(entries);
}

void ObjectsList::OnSelectableClicked(const CourseMesh* part)
{
    // Parts are matched by collider and name, not by address. A part that isn't listed leaves the
    // row selection as it is.
    const auto row = std::ranges::find_if(_rows, [part](const CourseMesh* listed) { return IsSamePart(listed, part); });
    if (row != _rows.end())
        _listView->SetSelected(static_cast<int>(row - _rows.begin()));
}

Task<> ObjectsList::OnMainButtonsClicked(int row)
{
    _listView->SetSelected(row);
    const CourseMesh* part = _rows.at(row);
    OrvelCameraManager* camera = CameraLoader::CurrentCameraManager();

    // After a click at 10.0, one at 10.3 is quick and one at 10.6 is not. The stored time starts
    // at minus infinity, so the first click is never quick.
    const bool isQuick = FrameLoop::Instance().Time() - _lastPointerClickTime < POINTER_CLICK_DELAY;
    if (isQuick && camera && IsSamePart(part, _selection->SelectedObject())) {
        // The part is selected already; whatever is selected during the flight stays so.
        const bool arrived = co_await camera->FocusOnObjects(part->AssociatedObjects, FOCUS_SECONDS);
        if (arrived && _tour && _tour->IsTourPlaying())
            Spawn(camera, camera->StartFlyAround());
    } else {
        // Also reached by a quick click on a different row, or when there is no camera to fly.
        _selection->Select(part);
    }
    // After a flight this runs only once the wait is over, so the delay counts from then and not
    // from the click.
    _lastPointerClickTime = FrameLoop::Instance().Time();
}

Task<> ObjectsList::OpenCoursePreview(QString courseId)
{
    const content::CourseTable courses = co_await _courseList->GetCourses();
    // An id that the course table doesn't hold opens nothing.
    if (const core::CoursePtr course = courses.Find(courseId))
        emit _courseWindow->Requested(course);
}

} // namespace movra::scene
