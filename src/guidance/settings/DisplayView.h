/*
 * Declares a panel whose controls come from QML and whose values come from injected local
 * settings. `Start` either prepares the record at once or waits for the settings, and `Init` puts
 * that record into the controls.
 */
#pragma once

#include "guidance/settings/SettingsRecords.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Toggle.h"
#include "ui/windows/View.h"

namespace movra::core {
class ILocalSettings;
}

namespace movra::guidance {

/// The settings panel for resolution, graphics quality and dynamic resolution.
class DisplayView : public ui::View<DisplayData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Dropdown* resolution MEMBER _resolution)
    Q_PROPERTY(movra::ui::Dropdown* graphicQuality MEMBER _graphicQuality)
    Q_PROPERTY(movra::ui::Toggle* dynamicResolutionToggle MEMBER _dynamicResolutionToggle)

public:
    void Inject(core::ILocalSettings& localSettings) { _localSettings = &localSettings; }

private:
    void Start() override;
    void Init() override;
    void Prepare();
    // Call it once for each panel, since every call adds another set of connections.
    void FollowSettings();

    core::ILocalSettings* _localSettings = nullptr;
    ui::Dropdown* _resolution = nullptr;
    ui::Dropdown* _graphicQuality = nullptr;
    ui::Toggle* _dynamicResolutionToggle = nullptr;
};

} // namespace movra::guidance
