#include "guidance/steps/CompositeTutorialStep.h"

namespace movra::guidance {

void CompositeTutorialStep::Show()
{
    // A control that is missing must not take the bubble, and with it the skip button, away.
    if (_stepFinishCondition)
        Guarded([this] { _stepFinishCondition->Init([this] { GoToNextStep(); }); });
    QQuickItem* const target = _targetRetrieve ? _targetRetrieve->GetTarget() : nullptr;
    if (target)
        Highlight(*target);
    if (!_textPopup)
        return;
    if (target && _adjustPopupPosition) {
        if (_reparentToTarget)
            _textPopup->StandBeside(*target, _targetTextOffset);
        else
            _textPopup->CentreOn(*target, _targetTextOffset);
    }
    OpenPopup();
}

void CompositeTutorialStep::StopWatching()
{
    if (_targetRetrieve && _shouldResetTargetOnFinish)
        _targetRetrieve->Reset();
    if (_stepFinishCondition)
        _stepFinishCondition->Reset();
}

} // namespace movra::guidance
