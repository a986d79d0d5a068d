/*
 * Reacts to the begin and end of any exercise by changing the toolbar and the state of the model.
 * On begin it hides toggles, stops playback and forces the assembly toggle on; on end it shows
 * everything again and starts a task that waits for running assembly movements before it switches
 * that toggle off. A new begin drops a task that is still waiting.
 */
#include "exercises/session/TrialPreparer.h"

#include "core/log/Log.h"
#include "exercises/assembly/TrialAssembly.h"
#include "platform/runtime/Async.h"
#include "scene/parts/SelectionController.h"
#include "study/assembly/AutoAssembler.h"

namespace movra::exercises {
namespace {

using ToggleType = scene::RegimesObjects::ToggleType;

bool CheckKind(const Trial* trial)
{
    const bool isKnown = qobject_cast<const ModelTrial*>(trial);
    if (!isKnown)
        core::Log::PrintError("No implementation for the given trial type");
    return isKnown;
}

} // namespace

void TrialPreparer::Awake()
{
    // Connected here and not in OnEnable, so the count also follows movements that start or end
    // while this component is disabled.
    connect(_autoAssembler, &study::AutoAssembler::AssemblingStartEvent, this, [this] { ++_runningAssemblies; });
    connect(_autoAssembler, &study::AutoAssembler::AssemblingEndEvent, this, [this] { --_runningAssemblies; });
}

void TrialPreparer::OnEnable()
{
    connect(&Trial::Events(), &TrialEvents::OnBegin, this, &TrialPreparer::TrialBegin);
    connect(&Trial::Events(), &TrialEvents::OnEnd, this, &TrialPreparer::TrialEnded);
}

void TrialPreparer::OnDisable()
{
    Trial::Events().disconnect(this);
    // A reassembly that still waits is given up together with the events.
    _reassembly.Reset();
}

void TrialPreparer::TrialBegin(Trial* trial)
{
    if (!CheckKind(trial))
        return;
    // The general preparation goes first, and only the assembly exercise then gets the interaction
    // toggle on top of it.
    PrepareGeneral();
    if (qobject_cast<TrialAssembly*>(trial))
        _objectsRegimes->ActivateToggle(ToggleType::Interaction, true);
}

void TrialPreparer::TrialEnded(Trial* trial)
{
    if (CheckKind(trial))
        UnprepareGeneral();
}

void TrialPreparer::PrepareGeneral()
{
    // When one exercise follows another quickly, the reassembly left from the first would
    // otherwise put the model together in the middle of the second.
    _reassembly.Reset();
    // A part still selected from the study would be half an answer.
    _selection->ResetSelection();
    for (const ToggleType type : {ToggleType::Draw, ToggleType::Description, ToggleType::Objects})
        _objectsRegimes->HideToggle(type, true, true);
    _objectsRegimes->HideToggle(ToggleType::Assembly, false, true);
    _objectsRegimes->HideToggle(ToggleType::Test, true, false);
    _autoAssembler->ForceToggleAssembly(true);
    _objectsRegimes->StopAnimation();
    _objectsRegimes->StopVoiceOver();
    _objectsRegimes->HidePlayer();
}

void TrialPreparer::UnprepareGeneral()
{
    _objectsRegimes->ShowAll();
    // The task is kept in a field, so that the next begin or a disable can drop it while it waits.
    _reassembly = Reassemble();
}

// A model that is still coming apart counts as assembled, and would ignore the request.
Task<> TrialPreparer::Reassemble()
{
    co_await WaitUntil([this] { return _runningAssemblies == 0; });
    _autoAssembler->ToggleAssembly(false);
}

} // namespace movra::exercises
