#include "guidance/tutorials/TutorialController.h"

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
    if (_currentStepIndex + 1 >= std::ssize(_steps)) {
        Finish();
        return;
    }
    ITutorialStep* const step = _steps[++_currentStepIndex];
    if (!step)
        return;
    Guarded([&] {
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
    if (auto* step = qobject_cast<ISkipableTutorialStep*>(_steps[_currentStepIndex]))
        step->Skip();
}

} // namespace movra::guidance
