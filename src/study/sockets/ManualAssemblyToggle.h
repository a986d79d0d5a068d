#pragma once

#include "platform/stage/Component.h"
#include "ui/controls/Toggle.h"

namespace movra::study {

class ManualAssembly;

/// The toolbar's switch for dragging parts by hand.
class ManualAssemblyToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)

public:
    using Component::Component;

    void Inject(ManualAssembly& manualAssembly);

private:
    ui::Toggle* _toggle = nullptr;
};

} // namespace movra::study
