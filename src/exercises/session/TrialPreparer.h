/*
 * Declares the component that readies the scene around an exercise, driven by the exercise events
 * and by a count of assembly movements.
 */
#pragma once

#include "platform/runtime/Task.h"
#include "scene/toolbars/RegimesObjects.h"

namespace movra::scene {
class SelectionController;
}
namespace movra::study {
class AutoAssembler;
}

namespace movra::exercises {

class Trial;

/// Clears the scene for an exercise, with nothing selected, and takes the model apart; afterwards it brings both back.
class TrialPreparer : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::scene::RegimesObjects* objectsRegimes MEMBER _objectsRegimes)

public:
    // Has to come before Awake, which connects to the assembler. Both objects are only pointed to,
    // not owned.
    void Inject(study::AutoAssembler& autoAssembler, scene::SelectionController& selection)
    {
        _autoAssembler = &autoAssembler;
        _selection = &selection;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TrialBegin(Trial* trial);
    void TrialEnded(Trial* trial);
    void PrepareGeneral();
    void UnprepareGeneral();
    Task<> Reassemble();

    study::AutoAssembler* _autoAssembler = nullptr;
    scene::SelectionController* _selection = nullptr;
    scene::RegimesObjects* _objectsRegimes = nullptr;
    // Goes up at each start of a movement and down at each end; the model is at rest at 0.
    int _runningAssemblies = 0;
    // The wait for that count to reach 0, followed by the request to assemble.
    Task<> _reassembly;
};

} // namespace movra::exercises
