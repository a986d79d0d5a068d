#pragma once

#include "study/bonds/MolecularLinksLoader.h"

namespace movra::study {

class AutoAssembler;
class ManualAssembly;

/// Hides the bonds while the model is apart and shows them when it is whole again.
class DisassemblyForMolecularLinks : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::study::MolecularLinksLoader* loader MEMBER _molecularLinksLoader)

public:
    using Component::Component;

    void Inject(ManualAssembly& manualAssembly, AutoAssembler& autoAssembler);

private:
    void Start() override;
    void OnAssemblyEnd();

    ManualAssembly* _manualAssembly = nullptr;
    AutoAssembler* _autoAssembler = nullptr;
    MolecularLinksLoader* _molecularLinksLoader = nullptr;
};

} // namespace movra::study
