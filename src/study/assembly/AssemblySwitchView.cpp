/*
 * Connects the toolbar's toggle and the assembler in both directions. A change of the toggle asks
 * for a run, while the model's state is written back without notification, so that it does not ask
 * for another. The course's state is connected separately, once a mode has loaded.
 */
#include "study/assembly/AssemblySwitchView.h"

#include "scene/modes/ModeStarter.h"
#include "study/assembly/AutoAssembler.h"
#include "study/sockets/ManualAssembly.h"

namespace movra::study {

void AssemblySwitchView::Inject(AutoAssembler& autoAssembler, scene::ModeStarter& modeStarter,
                                ManualAssembly& manualAssembly)
{
    _autoAssembler = &autoAssembler;
    _modeStarter = &modeStarter;
    _manualAssembly = &manualAssembly;
}

void AssemblySwitchView::Awake()
{
    connect(_toggle, &ui::Toggle::ValueChanged, _autoAssembler, &AutoAssembler::ToggleAssembly);
    connect(_modeStarter, &scene::ModeStarter::ModeLoaded, this, &AssemblySwitchView::ModeLoaded);
    connect(_autoAssembler, &AutoAssembler::AssemblingStartEvent, this, &AssemblySwitchView::OnAssemblingStart);
    connect(_autoAssembler, &AutoAssembler::AssemblingEndEvent, this, &AssemblySwitchView::OnAssemblingEnd);
}

void AssemblySwitchView::ModeLoaded()
{
    // Qt drops this connection by itself when the course's state is destroyed.
    connect(_modeStarter->GetCurrentLoadedCourseState().get(), &content::LoadedCoursesState::OnModelAssemblyChanged,
            this, &AssemblySwitchView::OnAssemblyStateChanged);
}

void AssemblySwitchView::OnAssemblingStart()
{
    _lockGroup->Synchronize(false);
    // The flag still tells the state before the run, as the assembler changes it only after the
    // parts have moved.
    _manualAssembly->SetSocketIsAttached(IsModelAssembled());
}

void AssemblySwitchView::OnAssemblingEnd()
{
    _lockGroup->Synchronize(true);
    _manualAssembly->SetSocketIsAttached(IsModelAssembled());
    // After a failed run the toggles would otherwise show what was asked for.
    OnAssemblyStateChanged(IsModelAssembled());
}

bool AssemblySwitchView::IsModelAssembled() const
{
    // With no course state the model counts as assembled, which leaves the toggle off.
    const auto& state = _modeStarter->GetCurrentLoadedCourseState();
    return !state || state->IsModelAssembled();
}

} // namespace movra::study
