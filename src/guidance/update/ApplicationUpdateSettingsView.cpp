#include "guidance/update/ApplicationUpdateSettingsView.h"

#include "core/settings/ILocalSettings.h"
#include "platform/system/IDevice.h"

namespace movra::guidance {

void ApplicationUpdateSettingsView::Inject(core::ILocalSettings& settings, IDevice& device)
{
    _settings = &settings;
    _isMobile = device.IsMobile();
}

void ApplicationUpdateSettingsView::Awake()
{
    setVisible(!_isMobile);
    _testVersionsToggle->SetIsOnWithoutNotify(_settings->IsBetaFeaturesEnabled());
    connect(_testVersionsToggle, &ui::Toggle::ValueChanged, this,
            [this](bool isOn) { Guarded([&] { _settings->EnableBetaFeatures(isOn); }); });
}

} // namespace movra::guidance
