#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"
#include "scene/parts/CourseMesh.h"
#include "ui/lists/ListView.h"

#include <limits>

namespace movra::content {
class ICourseListProvider;
}

namespace movra::scene {

class ObjectCollidersController;
class SelectionController;

/// What the parts list needs to know of the guided tour, in a scene that has one.
class ITourStatus
{
public:
    virtual ~ITourStatus() = default;
    virtual bool IsTourPlaying() const = 0;
};

/// The way to the catalogue's window for a course.
class CourseWindowRequests : public QObject
{
    Q_OBJECT
signals:
    void Requested(const movra::core::CoursePtr& course);
};

/// The parts by name, in step with the selection. A second quick click on a row flies to its part.
class ObjectsList : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::ListView* listView MEMBER _listView)

protected:
    void InjectFrom(Context& context) override;

private:
    void Inject(ObjectCollidersController& colliders, SelectionController& selection,
                content::ICourseListProvider& courseList, CourseWindowRequests& courseWindow);
    void Awake() override;

    void OnCollidersGenerated();
    void OnSelectableClicked(const CourseMesh* part);
    Task<> OnMainButtonsClicked(int row);
    Task<> OpenCoursePreview(QString courseId);

    ObjectCollidersController* _colliders = nullptr;
    SelectionController* _selection = nullptr;
    content::ICourseListProvider* _courseList = nullptr;
    CourseWindowRequests* _courseWindow = nullptr;
    const ITourStatus* _tour = nullptr;

    ui::ListView* _listView = nullptr;
    CourseMeshList _rows;
    double _lastPointerClickTime = -std::numeric_limits<double>::infinity();
};

} // namespace movra::scene
