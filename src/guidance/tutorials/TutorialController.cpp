/*
 * Drives a tutorial through callbacks: each step receives one that leads back to
 * ProceedToNextStep, so the steps set the pace. Stopping is final, since nothing raises the
 * continue flag again.
 */
#include "guidance/tutorials/TutorialController.h"

#include "ui/util/Engagements.h"

namespace movra::guidance {

TutorialController::TutorialController(TutorialData data, TutorialSteps steps, QObject* parent)
    : QObject(parent), _data(std::move(data)), _steps(std::move(steps))
{}

void TutorialController::ExecuteTutorialSteps()
{
    _currentStepIndex = -1;
    ProceedToNextStep();
}

void TutorialController::ProceedToNextStep()
{
    if (!_shouldContinue)
        return;
    // The step holds the learner's attention rather than the controller, since a step ends with its scene.
    if (_currentStepIndex >= 0)
        ui::Engagements::Instance().End(_steps[_currentStepIndex]);
    // An empty list finishes at once, as -1 + 1 is not below 0.
    if (_currentStepIndex + 1 >= std::ssize(_steps)) {
        Finish();
        return;
    }
    ITutorialStep* const step = _steps[++_currentStepIndex];
    // A step that is gone with its scene halts the run without finishing it.
    if (!step)
        return;
    ui::Engagements::Instance().Begin(step);
    Guarded([&] {
        // A step may call back after the controller is destroyed, hence the guarded pointer.
        step->Proceed([controller = QPointer(this)] {
            if (controller)
                controller->ProceedToNextStep();
        });
    });
}

void TutorialController::Stop()
{
    _shouldContinue = false;
    if (_currentStepIndex < 0)
        return;
    ui::Engagements::Instance().End(_steps[_currentStepIndex]);
    if (auto* step = qobject_cast<ISkipableTutorialStep*>(_steps[_currentStepIndex]))
        step->Skip();
}

} // namespace movra::guidance
