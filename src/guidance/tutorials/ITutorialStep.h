#pragma once

#include "platform/stage/Widget.h"

#include <functional>

namespace movra::guidance {

using StepCallback = std::function<void()>;

/// One step of a tutorial. It lies over its whole starter and holds whatever it shows.
class ITutorialStep : public Widget
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Runs the step. Each call of `finishCallback` advances the tutorial by one step; without one it stays here.
    virtual void Proceed(StepCallback finishCallback) = 0;
};

/// A step that can be abandoned when its tutorial is stopped.
class ISkipableTutorialStep : public ITutorialStep
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Removes what the step shows, and stops listening.
    virtual void Skip() = 0;
};

/// Steps end with their scene, which their tutorial may outlive.
using TutorialSteps = std::vector<QPointer<ITutorialStep>>;

} // namespace movra::guidance
