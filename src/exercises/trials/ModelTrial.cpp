/*
 * Gives the exercises on a model their course info and their way through the questions; Inject has
 * to run before GetInfo.
 */
#include "exercises/trials/ModelTrial.h"

#include "scene/modes/ModeStarter.h"
#include "scene/parts/ObjectCollidersController.h"

namespace movra::exercises {

void ModelTrial::Inject(scene::ModeStarter& modeStarter, scene::ObjectCollidersController& colliders)
{
    _modeStarter = &modeStarter;
    _colliders = &colliders;
}

TrialInfo ModelTrial::GetInfo() const
{
    return TrialInfo::Of(*_modeStarter->GetCurrentLoadedCourseState()->CourseData);
}

void ModelTrial::Complete()
{
    // Listeners hear of the completion first, before End closes the exercise.
    OnCompleteInvoke();
    End();
}

void ModelTrial::MoveOn(bool questionsLeft)
{
    if (questionsLeft)
        OnNextQuestionInvoke();
    else
        Complete();
}

} // namespace movra::exercises
