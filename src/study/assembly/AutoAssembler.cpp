/*
 * Runs an assembly or disassembly as a background task: the parts move, the camera returns to the
 * model, the new state is recorded, and a start and an end event enclose it all. Initialize
 * chooses the service by the model's timeline; until it has supplied a course state, toggling does
 * nothing.
 */
#include "study/assembly/AutoAssembler.h"

#include "core/log/Log.h"
#include "scene/camera/OrvelCameraManager.h"
#include "study/assembly/AnimatedAutoAssembly.h"
#include "study/assembly/ProceduralAutoAssembly.h"
#include "study/sockets/ManualAssembly.h"

namespace movra::study {

AutoAssembler::AutoAssembler(ManualAssembly& manualAssembly) : _manualAssembly(manualAssembly) {}

bool AutoAssembler::IsAnimatedAutoAssembly(const Node& model)
{
    const auto* player = model.GetComponent<TimelinePlayer>();
    return player && player->FindTrack(AnimatedAutoAssembly::TRACK_NAME);
}

void AutoAssembler::Initialize(Node* model, scene::OrvelCameraManager* cameraManager,
                               std::shared_ptr<content::LoadedCoursesState> coursesState)
{
    _cameraManager = cameraManager;
    _loadedCoursesState = std::move(coursesState);
    if (IsAnimatedAutoAssembly(*model))
        _autoAssemblyService = new AnimatedAutoAssembly;
    else
        _autoAssemblyService = new ProceduralAutoAssembly;
    _autoAssemblyService->setParent(this);
    Spawn(this, _autoAssemblyService->Init(model));
}

void AutoAssembler::ToggleAssembly(bool toDisAssemble)
{
    // The two flags have opposite meanings, so equal values mean there is work: an assembled model
    // (true) that is to be taken apart (true) needs a run.
    if (_loadedCoursesState && _loadedCoursesState->IsModelAssembled() == toDisAssemble)
        ForceToggleAssembly(toDisAssemble);
}

void AutoAssembler::ForceToggleAssembly(bool toDisAssemble)
{
    if (_loadedCoursesState)
        Spawn(this, ToggleAssemblyInternal(toDisAssemble));
}

Task<> AutoAssembler::ToggleAssemblyInternal(bool toDisAssemble)
{
    emit AssemblingStartEvent();
    _cts = CancellationSource();
    const CancellationToken token = _cts.Token();
    try {
        co_await MoveParts(toDisAssemble, token);
        // The token belongs to this run, while _cts may by now belong to a later one. The camera
        // moves only if neither was cancelled, and then obeys the newer source.
        if (!token.IsCancelled() && !_cts.IsCancelled())
            co_await _cameraManager->ResetFocusToModel(scene::OrvelCameraManager::RESET_SECONDS, _cts.Token());
        // A cancelled move gets here too, since services end it without an error. An exception
        // from the move skips this and keeps the old state.
        _loadedCoursesState->SetIsModelAssembled(!toDisAssemble);
    } catch (const std::exception& failure) {
        core::Log::PrintError(QString("Automatic assembly failed: %1").arg(failure.what()));
    }
    emit AssemblingEndEvent();
}

Task<> AutoAssembler::MoveParts(bool toDisAssemble, CancellationToken token)
{
    if (toDisAssemble)
        return _autoAssemblyService->Disassemble(token);
    if (_manualAssembly.EnabledPartsInPlace())
        return _autoAssemblyService->Assemble(token);
    // Parts that are out of place go back through the manual assembly, which is not given the
    // token.
    return _manualAssembly.ResetSocketPositions();
}

void AutoAssembler::Dispose()
{
    emit AssemblingStartEvent();
    emit AssemblingEndEvent();
}

} // namespace movra::study
