#pragma once

#include "ui/toggles/InteractableSynchronized.h"

namespace movra::scene {
class ModeStarter;
}

namespace movra::study {

class AutoAssembler;
class ManualAssembly;

/// The toolbar's switch that takes the model apart. It follows the model's state, and locks its group during a run.
class AssemblySwitchView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(movra::ui::InteractableSynchronized* lockGroup MEMBER _lockGroup)

public:
    using Component::Component;

    void Inject(AutoAssembler& autoAssembler, scene::ModeStarter& modeStarter, ManualAssembly& manualAssembly);

private:
    void Awake() override;
    void ModeLoaded();
    void OnAssemblingStart();
    void OnAssemblingEnd();
    void OnAssemblyStateChanged(bool isAssembled) { _toggle->SetIsOnWithoutNotify(!isAssembled); }
    bool IsModelAssembled() const;

    AutoAssembler* _autoAssembler = nullptr;
    scene::ModeStarter* _modeStarter = nullptr;
    ManualAssembly* _manualAssembly = nullptr;
    ui::Toggle* _toggle = nullptr;
    ui::InteractableSynchronized* _lockGroup = nullptr;
};

} // namespace movra::study
