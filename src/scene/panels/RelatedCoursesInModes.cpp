/*
 * Loads the related courses once the open course is known. The toggle's visibility is set after
 * the view's Init has finished, because only then is the list's emptiness meaningful.
 */
#include "scene/panels/RelatedCoursesInModes.h"

#include "scene/modes/ModeStarter.h"

namespace movra::scene {

void RelatedCoursesInModes::Awake()
{
    _modeStarter->WithCourse(this, [this](const CourseStatePtr& state) { Spawn(this, Fill(state->CourseData)); });
}

Task<> RelatedCoursesInModes::Fill(core::CoursePtr course)
{
    auto* view = dynamic_cast<IRelatedCoursesView*>(_relatedCoursesView);
    if (!view)
        co_return;
    co_await view->Init(course);
    _toggleObject->setVisible(!view->IsListEmpty());
}

} // namespace movra::scene
