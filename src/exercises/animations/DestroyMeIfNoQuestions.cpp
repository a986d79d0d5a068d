#include "exercises/animations/DestroyMeIfNoQuestions.h"

#include "scene/modes/ModeStarter.h"

namespace movra::exercises {

void DestroyMeIfNoQuestions::Start()
{
    _modeStarter->WithCourse(this, [this](const scene::CourseStatePtr& course) {
        if (course->InteractiveAnimations && course->InteractiveAnimations->HasAnyQuestions())
            return;
        // The toolbars keep pointing to their toggles, so the object itself stays until the scene ends.
        _control->setVisible(false);
        _control->setParentItem(nullptr);
    });
}

} // namespace movra::exercises
