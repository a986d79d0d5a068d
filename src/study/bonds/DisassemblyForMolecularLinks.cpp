#include "study/bonds/DisassemblyForMolecularLinks.h"

#include "study/assembly/AutoAssembler.h"
#include "study/sockets/ManualAssembly.h"

namespace movra::study {

void DisassemblyForMolecularLinks::Inject(ManualAssembly& manualAssembly, AutoAssembler& autoAssembler)
{
    _manualAssembly = &manualAssembly;
    _autoAssembler = &autoAssembler;
}

// Not in Awake: the assembly switch, which connects there, marks the parts as detached when a run ends, and must do so
// before the bonds ask whether all parts are in place.
void DisassemblyForMolecularLinks::Start()
{
    connect(_manualAssembly, &ManualAssembly::StateChanged, _molecularLinksLoader, &MolecularLinksLoader::StateChanged);
    connect(_autoAssembler, &AutoAssembler::AssemblingStartEvent, _molecularLinksLoader,
            &MolecularLinksLoader::DisassembleStarted);
    connect(_autoAssembler, &AutoAssembler::AssemblingEndEvent, this, &DisassemblyForMolecularLinks::OnAssemblyEnd);
}

void DisassemblyForMolecularLinks::OnAssemblyEnd()
{
    if (_manualAssembly->EnabledPartsInPlace())
        _molecularLinksLoader->AllPartsAssembled();
}

} // namespace movra::study
