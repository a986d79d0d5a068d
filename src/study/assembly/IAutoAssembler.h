#pragma once

#include "content/records/LoadedCoursesState.h"

namespace movra::scene {
class OrvelCameraManager;
}

namespace movra::study {

/// Takes the open course's model apart and puts it together, as one move of all parts that runs in the background.
class IAutoAssembler : public QObject
{
    Q_OBJECT

public:
    /// After the manual assembly, whose sockets mark the parts.
    virtual void Initialize(Node* model, scene::OrvelCameraManager* cameraManager,
                            std::shared_ptr<content::LoadedCoursesState> coursesState) = 0;

    /// Stops the newest run where it is; the model then counts as if the run had been completed.
    virtual void StopAssembly() = 0;

    /// Does nothing when the model is in that state already.
    virtual void ToggleAssembly(bool toDisAssemble) = 0;
    virtual void ForceToggleAssembly(bool toDisAssemble) = 0;

signals:
    void AssemblingStartEvent();
    /// Follows every start, however the run went. The course's "assembled" flag is up to date by then.
    void AssemblingEndEvent();
};

} // namespace movra::study
