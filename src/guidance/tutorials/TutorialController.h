#pragma once

#include "guidance/tutorials/ITutorialStep.h"
#include "guidance/tutorials/TutorialRecords.h"

namespace movra::guidance {

/// Runs a list of steps, one after the other.
class TutorialController : public QObject
{
    Q_OBJECT

public:
    TutorialController(TutorialData data, TutorialSteps steps, QObject* parent = nullptr);

    /// From the first step.
    void ExecuteTutorialSteps();
    void ProceedToNextStep();
    /// Abandons the current step; whatever calls back later is ignored.
    void Stop();
    void Finish() { emit OnTutorialFinished(_data); }

signals:
    /// The last step has called back. That completes nothing: only a `FinishStep` does.
    void OnTutorialFinished(const movra::guidance::TutorialData& data);

private:
    TutorialData _data;
    TutorialSteps _steps;
    int _currentStepIndex = -1;
    bool _shouldContinue = true;
};

} // namespace movra::guidance
