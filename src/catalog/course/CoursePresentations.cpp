/*
 * Lists the saved presentations of one course by asking the registry afresh each time. Fill
 * rebuilds the entries, both from Init and when the registry reports that it is initialized.
 */
#include "catalog/course/CoursePresentations.h"

#include "core/courses/CourseData.h"
#include "platform/runtime/Ownership.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "slides/saved/PresentationView.h"

namespace movra::catalog {

using slides::ISlidesFilesRegistry;

void CoursePresentations::Awake()
{
    connect(_registry, &ISlidesFilesRegistry::Initialized, this, &CoursePresentations::Fill);
    connect(_registry, &ISlidesFilesRegistry::OnFileDelete, this, &Widget::Changed);
}

void CoursePresentations::Init(const core::CourseData& course)
{
    _courseId = course.id;
    setVisible(course.DoesContainStructure());
    Fill();
}

void CoursePresentations::Fill()
{
    // Qt returns the children as a list by value, so destroying entries does not disturb the loop.
    for (QQuickItem* entry : _content->childItems())
        Destroy(entry);
    for (const slides::MetadataPtr& file : _registry->GetLocalPresentationsByCourseId(_courseId))
        static_cast<slides::PresentationView*>(Instantiate("slides/saved/SavedPresentation.qml", _content))
            ->UpdateData(file);
    emit Changed();
}

int CoursePresentations::Count() const
{
    // The count may be read before Inject has set the registry, and is 0 then.
    return _registry ? static_cast<int>(_registry->GetLocalPresentationsByCourseId(_courseId).size()) : 0;
}

} // namespace movra::catalog
