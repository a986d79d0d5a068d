#pragma once

#include "ui/controls/Toggle.h"

namespace movra {
class IDevice;
}

namespace movra::core {
class ILocalSettings;
}

namespace movra::guidance {

/// The choice between the stable and the test channel. It hides itself on phones and tablets.
class ApplicationUpdateSettingsView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Toggle* testVersionsToggle MEMBER _testVersionsToggle)

public:
    void Inject(core::ILocalSettings& settings, IDevice& device);

protected:
    void Awake() override;

private:
    core::ILocalSettings* _settings = nullptr;
    bool _isMobile = false;
    QPointer<ui::Toggle> _testVersionsToggle;
};

} // namespace movra::guidance
