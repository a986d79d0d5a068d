#pragma once

#include "content/records/InteractiveAnimationsData.h"
#include "platform/world/World.h"
#include "scene/modes/ModeStarter.h"
#include "tests/speech/support/FakeVoiceover.h"
#include "tests/ui/support/InterfaceFixture.h"

namespace movra::test {

/// The interface services with a mode starter, for views that read the open course.
class CourseFixture : public InterfaceFixture
{
protected:
    CourseFixture();

    /// Opens "Engine", of the categories "Physics" and "Machines", with an empty model and these questions.
    void OpenCourse(std::vector<content::QuestionData> questions = {});
};

} // namespace movra::test
