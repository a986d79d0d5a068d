#pragma once

#include "study/assembly/IAutoAssembler.h"
#include "study/assembly/IAutoAssemblyService.h"

namespace movra::study {

class ManualAssembly;

/// Moves the parts by the model's own animation if it has one, else to a computed layout, then frames the model.
class AutoAssembler final : public IAutoAssembler
{
    Q_OBJECT

public:
    explicit AutoAssembler(ManualAssembly& manualAssembly);

    static bool IsAnimatedAutoAssembly(const Node& model);

    void Initialize(Node* model, scene::OrvelCameraManager* cameraManager,
                    std::shared_ptr<content::LoadedCoursesState> coursesState) override;
    void StopAssembly() override { _cts.Cancel(); }
    void ToggleAssembly(bool toDisAssemble) override;
    void ForceToggleAssembly(bool toDisAssemble) override;

    /// Raises a start and an end, which leaves every listener at rest.
    void Dispose();

private:
    Task<> ToggleAssemblyInternal(bool toDisAssemble);
    Task<> MoveParts(bool toDisAssemble, CancellationToken token);

    ManualAssembly& _manualAssembly;
    IAutoAssemblyService* _autoAssemblyService = nullptr;
    scene::OrvelCameraManager* _cameraManager = nullptr;
    std::shared_ptr<content::LoadedCoursesState> _loadedCoursesState;
    CancellationSource _cts;
};

} // namespace movra::study
