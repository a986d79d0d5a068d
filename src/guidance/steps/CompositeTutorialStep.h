#pragma once

#include "guidance/steps/FinishConditions.h"
#include "guidance/steps/HighlightStep.h"
#include "guidance/steps/TargetRetrieves.h"

namespace movra::guidance {

/// A step made of a control to point at, an action to wait for and a bubble. Each of them may be left out.
class CompositeTutorialStep : public HighlightStep
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::guidance::ITargetRetrieve* targetRetrieve MEMBER _targetRetrieve)
    Q_PROPERTY(bool shouldResetTargetOnFinish MEMBER _shouldResetTargetOnFinish)
    Q_PROPERTY(movra::guidance::IStepFinishCondition* stepFinishCondition MEMBER _stepFinishCondition NOTIFY Changed)
    /// The offset counts from the bubble's side of the target; otherwise from centre to centre.
    Q_PROPERTY(bool reparentToTarget MEMBER _reparentToTarget)
    /// With y up.
    Q_PROPERTY(QPointF targetTextOffset MEMBER _targetTextOffset)

private:
    void Show() override;
    void StopWatching() override;

    QPointer<ITargetRetrieve> _targetRetrieve;
    bool _shouldResetTargetOnFinish = true;
    QPointer<IStepFinishCondition> _stepFinishCondition;
    bool _reparentToTarget = true;
    QPointF _targetTextOffset{0, 20};
};

} // namespace movra::guidance
